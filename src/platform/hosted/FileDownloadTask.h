#pragma once

#include <QObject>
#include <QString>

// One running write of a hosted file storage object to a local file. It
// lives on the main thread; its progress and its one ending arrive there.
// The storage client owns it: it deletes it soon after it has ended, and
// with itself a task that is still running (which then reports no ending).
class FileDownloadTask : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 completedUnitCount READ completedUnitCount NOTIFY progressChanged)
    Q_PROPERTY(qint64 totalUnitCount READ totalUnitCount NOTIFY progressChanged)
    Q_PROPERTY(double fractionCompleted READ fractionCompleted NOTIFY progressChanged)

public:
    explicit FileDownloadTask(QObject *parent = nullptr);

    // Bytes written so far, and the size of the object (-1 while unknown).
    qint64 completedUnitCount() const { return m_completed; }
    qint64 totalUnitCount() const { return m_total; }
    // 0 to 1; 0 while the size is unknown.
    double fractionCompleted() const;

    // For the storage clients: report progress and the end.
    void setProgress(qint64 completed, qint64 total);
    void finish(const QString &error);

signals:
    void progressChanged();
    void succeeded();
    void failed(const QString &error);

private:
    qint64 m_completed = 0;
    qint64 m_total = -1;
    bool m_finished = false;
};
