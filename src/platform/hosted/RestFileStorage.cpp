#include "platform/hosted/RestFileStorage.h"

#include "platform/files/WholeFileWriter.h"
#include "platform/hosted/ClientInstance.h"
#include "platform/hosted/FileDownloadTask.h"
#include "platform/hosted/HostedReplies.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace {

// A stalled transfer fails after this long without data.
constexpr int transferTimeoutMs = 60000;

const QString serviceName = QStringLiteral("file storage");

void end(FileDownloadTask *task, const FileStorage::Completion &completion, const QString &error)
{
    if (completion)
        completion(error);
    task->finish(error);
}

} // namespace

RestFileStorage::RestFileStorage(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    HostedReplies::abortRequestsOnQuit(m_network);
}

RestFileStorage *RestFileStorage::defaultInstance()
{
    return mainThreadInstance<RestFileStorage>();
}

FileDownloadTask *RestFileStorage::write(const QString &relativePath, const QString &localFile, Completion completion)
{
    // The client owns every task it hands out: one whose start is still queued
    // goes with the queued call, a started one is its child.
    auto task = std::make_unique<FileDownloadTask>();
    task->moveToThread(thread());
    FileDownloadTask *const handedOut = task.get();
    QMetaObject::invokeMethod(
        this,
        [this, task = std::move(task), relativePath, localFile, completion = std::move(completion)]() mutable {
            task->setParent(this);
            start(task.release(), relativePath, localFile, completion);
        },
        Qt::QueuedConnection);
    return handedOut;
}

void RestFileStorage::start(FileDownloadTask *task, const QString &relativePath, const QString &localFile,
                            const Completion &completion)
{
    const auto configuration = HostedServices::configuration();
    if (!configuration || HostedReplies::isQuitting()) {
        end(task, completion, configuration ? HostedReplies::quittingError() : HostedServices::notConfiguredError());
        return;
    }
    // Written whole or not at all: a failed download leaves the file as it was.
    auto file = std::make_shared<WholeFileWriter>(localFile);
    if (!file->open()) {
        end(task, completion, file->errorString());
        return;
    }

    const QByteArray path = "v0/b/" + QUrl::toPercentEncoding(configuration->storageBucket) + "/o/"
        + QUrl::toPercentEncoding(relativePath);
    QNetworkReply *reply = m_network->get(HostedReplies::request(
        HostedReplies::address(configuration->fileStorageAddress, path, "alt=media"), transferTimeoutMs));
    connect(reply, &QNetworkReply::downloadProgress, task,
            [task](qint64 received, qint64 total) { task->setProgress(received, total); });
    // Only a success body reaches the file; an error page is read and dropped.
    // A write that fails (a full disk) ends the transfer.
    connect(reply, &QNetworkReply::readyRead, task, [reply, file] {
        const QByteArray chunk = reply->readAll();
        if (HostedReplies::hasSuccessStatus(reply) && !file->write(chunk))
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, task, [reply, file, task, completion] {
        reply->deleteLater();
        const QByteArray rest = reply->readAll();
        QString error = file->errorString();
        if (error.isEmpty())
            error = HostedReplies::failure(reply, serviceName);
        if (error.isEmpty() && !(file->write(rest) && file->commit()))
            error = file->errorString();
        file->cancel();
        end(task, completion, error);
    });
}
