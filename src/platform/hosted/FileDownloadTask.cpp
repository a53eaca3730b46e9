/*
 * Holds the progress and the single ending of a download: the first finish() counts, and later
 * reports are ignored.
 */
#include "platform/hosted/FileDownloadTask.h"

FileDownloadTask::FileDownloadTask(QObject *parent)
    : QObject(parent)
{
}

double FileDownloadTask::fractionCompleted() const
{
    return m_total > 0 ? qBound(0.0, double(m_completed) / double(m_total), 1.0) : 0.0;
}

void FileDownloadTask::setProgress(qint64 completed, qint64 total)
{
    if (m_finished || (completed == m_completed && total == m_total))
        return;
    m_completed = completed;
    m_total = total < 0 ? -1 : total;
    emit progressChanged();
}

void FileDownloadTask::finish(const QString &error)
{
    if (m_finished)
        return;
    // Set before the signals, so a slot that calls finish() again cannot cause a second ending.
    m_finished = true;
    if (error.isEmpty())
        emit succeeded();
    else
        emit failed(error);
    deleteLater();
}
