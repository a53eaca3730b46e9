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
    // The client owns every task it hands out: one whose queueing is still
    // on its way goes with the queued call, a queued one is its child.
    auto task = std::make_unique<FileDownloadTask>();
    task->moveToThread(thread());
    FileDownloadTask *const handedOut = task.get();
    QMetaObject::invokeMethod(
        this,
        [this, task = std::move(task), relativePath, localFile, completion = std::move(completion)]() mutable {
            task->setParent(this);
            m_waiting.push_back({task.release(), relativePath, localFile, std::move(completion)});
            startWaiting();
        },
        Qt::QueuedConnection);
    return handedOut;
}

void RestFileStorage::startWaiting()
{
    while (m_running < maximumRunningTransfers && !m_waiting.empty()) {
        const Transfer transfer = std::move(m_waiting.front());
        m_waiting.pop_front();
        ++m_running;
        start(transfer);
    }
}

void RestFileStorage::end(const Transfer &transfer, const QString &error)
{
    --m_running;
    if (transfer.completion)
        transfer.completion(error);
    transfer.task->finish(error);
    // From the event loop: a transfer that ends as it starts does not start
    // the next one inside startWaiting's own loop.
    QMetaObject::invokeMethod(this, &RestFileStorage::startWaiting, Qt::QueuedConnection);
}

void RestFileStorage::start(const Transfer &transfer)
{
    const auto configuration = HostedServices::configuration();
    if (!configuration || HostedReplies::isQuitting()) {
        end(transfer, configuration ? HostedReplies::quittingError() : HostedServices::notConfiguredError());
        return;
    }
    // Written whole or not at all: a failed download leaves the file as it was.
    auto file = std::make_shared<WholeFileWriter>(transfer.localFile);
    if (!file->open()) {
        end(transfer, file->errorString());
        return;
    }

    FileDownloadTask *const task = transfer.task;
    const QByteArray path = "v0/b/" + QUrl::toPercentEncoding(configuration->storageBucket) + "/o/"
        + QUrl::toPercentEncoding(transfer.relativePath);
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
    connect(reply, &QNetworkReply::finished, task, [this, reply, file, transfer] {
        reply->deleteLater();
        // An aborted reply is closed: there is nothing left to read.
        const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
        QString error = file->errorString();
        if (error.isEmpty())
            error = HostedReplies::failure(reply, serviceName);
        if (error.isEmpty() && !(file->write(rest) && file->commit()))
            error = file->errorString();
        file->cancel();
        end(transfer, error);
    });
}
