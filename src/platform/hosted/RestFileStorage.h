#pragma once

#include "platform/hosted/FileStorage.h"

#include <QObject>

#include <deque>

class QNetworkAccessManager;

// Hosted file storage over its REST interface:
//   GET <base>/v0/b/<bucket>/o/<percent-encoded object path>?alt=media
// with the bearer token of the signed-in user. The body goes to a temporary
// file beside the target, renamed over it only when the whole body arrived
// with a success status. Configured from HostedServices::configuration() at
// each transfer's start; unconfigured, every write fails.
//
// A few transfers run at a time, as a browser runs them, and the rest wait
// in the order they came: a transfer opens its file only as it starts, so a
// thousand writes do not take a thousand file descriptors.
class RestFileStorage : public QObject, public FileStorage
{
    Q_OBJECT

public:
    static constexpr int maximumRunningTransfers = 6;

    explicit RestFileStorage(QObject *parent = nullptr);

    // The app's client, made on first use on the main thread.
    static RestFileStorage *defaultInstance();

    FileDownloadTask *write(const QString &relativePath, const QString &localFile, Completion completion) override;

private:
    struct Transfer
    {
        FileDownloadTask *task;
        QString relativePath;
        QString localFile;
        Completion completion;
    };

    void startWaiting();
    void start(const Transfer &transfer);
    void end(const Transfer &transfer, const QString &error);

    QNetworkAccessManager *m_network;
    std::deque<Transfer> m_waiting;
    int m_running = 0;
};
