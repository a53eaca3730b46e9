#pragma once

#include <QByteArrayView>
#include <QString>

// Writes a file whole or not at all: the bytes go to a new file beside the
// target, every write is checked, the new file is flushed to the disk and
// only then renamed over the target. On any failure the new file is removed
// and the target stays as it was, so a full disk, a kill or a power cut never
// leaves a file empty or cut short. This is the only way the app writes a
// file.
//
// Inside the data root no write goes through a symbolic link: every folder
// between the root and the file is opened without following links (a missing
// one is made), and a link among them refuses the write. A link in the file's
// own place is replaced by the new file, not followed.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(QString path);
    // Cancels a write that was not committed.
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    // Makes the missing folders and the new file; false with the error set
    // when either cannot be made.
    bool open();
    // Appends the bytes to the new file; false with the error set when not
    // all of them were written. Later writes and the commit then fail too.
    bool write(QByteArrayView bytes);
    // Puts the new file in the target's place, keeping the target's
    // permissions; false with the error set when anything failed on the way.
    bool commit();
    // Removes the new file; the target stays as it was.
    void cancel();

    const QString &path() const { return m_path; }
    // Why the write failed, as a sentence naming the file.
    const QString &errorString() const { return m_error; }

private:
    bool fail(const QString &reason);
    bool failWithErrno(int error);

    QString m_path;
    QString m_error;
    QByteArray m_fileName;
    QByteArray m_temporaryName;
    int m_folder = -1;
    int m_file = -1;
};

// Writes the bytes as the whole content of the file. On failure prints the
// error line, leaves the file as it was, sets the error when asked for it
// and returns false.
bool writeWholeFile(const QString &path, QByteArrayView contents, QString *error = nullptr);

// Makes the folder with every missing parent, through no link inside the data
// root, as the writer does. On failure sets the error and returns false.
bool makeFolder(const QString &path, QString *error = nullptr);
