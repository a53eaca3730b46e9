#pragma once

#include "platform/hosted/FileStorage.h"

#include <QObject>

class QNetworkAccessManager;

// Hosted file storage over its REST interface:
//   GET <base>/v0/b/<bucket>/o/<percent-encoded object path>?alt=media
// with the bearer token of the signed-in user. The body goes to a temporary
// file beside the target, renamed over it only when the whole body arrived
// with a success status. Configured from HostedServices::configuration() at
// each call; unconfigured, every write fails at once.
class RestFileStorage : public QObject, public FileStorage
{
    Q_OBJECT

public:
    explicit RestFileStorage(QObject *parent = nullptr);

    // The app's client, made on first use on the main thread.
    static RestFileStorage *defaultInstance();

    FileDownloadTask *write(const QString &relativePath, const QString &localFile, Completion completion) override;

private:
    void start(FileDownloadTask *task, const QString &relativePath, const QString &localFile,
               const Completion &completion);

    QNetworkAccessManager *m_network;
};
