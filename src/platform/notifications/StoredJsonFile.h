#pragma once

#include <QJsonObject>
#include <QString>

// A JSON object kept in one file and replaced atomically on every write,
// off the calling thread and in order (queueWholeFileWrite). A file that
// exists but cannot be read is reported once and left untouched: reading
// gives an empty object and writes are dropped, so nothing the user had is
// written over.
class StoredJsonFile
{
public:
    explicit StoredJsonFile(QString path);

    // The stored object; empty when the file is missing or unreadable.
    QJsonObject read();

    // Queues the object as the file's content; a failed write prints the
    // error line. Dropped after an unreadable file was found.
    void write(const QJsonObject &object);

private:
    const QString m_path;
    bool m_isWritable = true;
};
