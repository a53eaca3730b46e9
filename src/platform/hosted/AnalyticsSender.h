#pragma once

#include "platform/hosted/AnalyticsClock.h"
#include "platform/hosted/AnalyticsQueue.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// What the analytics client was set up with.
struct AnalyticsSenderSettings
{
    QString projectToken;
    qint64 flushIntervalMs = 60'000;
    QString queueFile;
    QString instanceName;
    int maximumQueuedEvents = 10'000;
    std::function<QUrl()> serverAddress; // read before every batch; empty while unknown
    std::shared_ptr<AnalyticsClock> clock;
};

// The background half of the analytics client. It lives on the client's own
// thread: it keeps the queue, and every flush interval it posts the queued
// events in batches to the service's /track endpoint. A batch leaves the queue
// only once the service took it (or refused it for good); on a network or
// server failure it stays and the next try waits longer each time.
class AnalyticsSender : public QObject
{
    Q_OBJECT

public:
    static constexpr int batchSize = 50;

    explicit AnalyticsSender(AnalyticsSenderSettings settings);
    ~AnalyticsSender() override;

    // Opens the queue and sends what it still holds from an earlier run, or
    // schedules the first flush. Runs on the sender's thread.
    void start();

    void enqueue(const QueuedAnalyticsEvent &event);

    // Sends everything queued now, batch after batch; done(true) once the
    // queue is empty, done(false) when a batch could not be sent.
    void flush(std::function<void(bool)> done = {});

private:
    void schedule(qint64 delayMs);
    void sendNextBatch();
    void batchFinished(QNetworkReply *reply, const QList<qint64> &rowIds);
    void finishFlush(bool sent, qint64 nextDelayMs);
    QByteArray batchBody(const QList<QueuedAnalyticsEvent> &events);

    const AnalyticsSenderSettings m_settings;
    std::unique_ptr<AnalyticsQueue> m_queue;
    QNetworkAccessManager *m_network = nullptr;
    QList<std::function<void(bool)>> m_waiting;
    bool m_isSending = false;
    int m_failures = 0;
    quint64 m_schedule = 0;
};
