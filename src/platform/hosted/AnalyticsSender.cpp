/*
 * Drains the stored events to the service one batch at a time. A flush posts the oldest batch, the
 * reply handler removes those rows and posts the next, and the chain ends when the queue is empty
 * or a batch has to wait. Each ending schedules the next flush and answers the waiting callbacks.
 * start() has to run before the other calls, since it creates the queue and the network manager
 * they use.
 */
#include "platform/hosted/AnalyticsSender.h"

#include "platform/LogCategories.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace {

constexpr qint64 firstRetryDelayMs = 10'000;
constexpr qint64 longestRetryDelayMs = 600'000;
constexpr int transferTimeoutMs = 30'000;

enum class Outcome { Sent, Refused, Retry };

// 2xx: taken, unless the body is the service's "0" (a batch it will never
// accept). A client error other than timeout or throttling is refused for
// good as well; everything else is worth another try.
Outcome outcomeOf(QNetworkReply *reply)
{
    // Without an HTTP response the attribute is absent and reads as 0, which misses both ranges
    // below and ends as Retry.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status < 300)
        return reply->readAll().trimmed() == "0" ? Outcome::Refused : Outcome::Sent;
    if (status >= 400 && status < 500 && status != 408 && status != 429)
        return Outcome::Refused;
    return Outcome::Retry;
}

} // namespace

AnalyticsSender::AnalyticsSender(AnalyticsSenderSettings settings)
    : m_settings(std::move(settings))
{
}

AnalyticsSender::~AnalyticsSender() = default;

void AnalyticsSender::start()
{
    // Made here and not in the constructor, so that both belong to the thread that runs start(); a
    // child QObject has to live in its parent's thread.
    m_queue = std::make_unique<AnalyticsQueue>(
        m_settings.queueFile, QStringLiteral("analytics-") + m_settings.instanceName, m_settings.maximumQueuedEvents);
    m_network = new QNetworkAccessManager(this);
    m_network->setTransferTimeout(transferTimeoutMs);
    // What an earlier run could not send goes out now.
    if (m_queue->count() > 0)
        flush();
    else
        schedule(m_settings.flushIntervalMs);
}

void AnalyticsSender::enqueue(const QueuedAnalyticsEvent &event)
{
    m_queue->append(event);
}

void AnalyticsSender::flush(std::function<void(bool)> done)
{
    // Kept even while a batch is under way: the running chain reads the queue again after each
    // batch and answers all waiting callbacks at its end.
    if (done)
        m_waiting.append(std::move(done));
    if (!m_isSending)
        sendNextBatch();
}

void AnalyticsSender::schedule(qint64 delayMs)
{
    // A newer call makes earlier timers stale. If ticket 4 is pending when a flush ends and takes
    // 5, the callback of 4 does nothing.
    const quint64 ticket = ++m_schedule;
    m_settings.clock->callAfter(delayMs, this, [this, ticket] {
        if (ticket == m_schedule)
            flush();
    });
}

void AnalyticsSender::sendNextBatch()
{
    const QList<QueuedAnalyticsEvent> events = m_queue->oldest(batchSize);
    if (events.isEmpty()) {
        finishFlush(true, m_settings.flushIntervalMs);
        return;
    }
    // Without an address the events stay queued and the failure count is left alone, so the next
    // look comes after the normal interval.
    const QUrl base = m_settings.serverAddress ? m_settings.serverAddress() : QUrl();
    if (!base.isValid() || base.isEmpty()) {
        finishFlush(false, m_settings.flushIntervalMs);
        return;
    }
    QUrl address = base;
    // A base path of "/api/" and one of "/api" both give "/api/track".
    address.setPath(base.path().chopped(base.path().endsWith(QLatin1Char('/')) ? 1 : 0) + QStringLiteral("/track"));
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "text/plain");

    QList<qint64> rowIds;
    for (const QueuedAnalyticsEvent &event : events)
        rowIds.append(event.rowId);
    m_isSending = true;
    QNetworkReply *reply = m_network->post(request, batchBody(events));
    connect(reply, &QNetworkReply::finished, this, [this, reply, rowIds] { batchFinished(reply, rowIds); });
}

void AnalyticsSender::batchFinished(QNetworkReply *reply, const QList<qint64> &rowIds)
{
    reply->deleteLater();
    m_isSending = false;
    switch (outcomeOf(reply)) {
    case Outcome::Refused:
        qCWarning(lcHosted) << "The analytics service refused" << rowIds.size() << "events; they are dropped.";
        [[fallthrough]];
    case Outcome::Sent:
        // A refusal ends the backoff too, since the service did answer.
        m_failures = 0;
        m_queue->remove(rowIds);
        sendNextBatch();
        return;
    case Outcome::Retry:
        qCDebug(lcHosted) << "The analytics events wait for the next try:" << reply->errorString();
        ++m_failures;
        // The delay doubles with each failure in a row: 10 s, 20 s, up to 320 s after the sixth,
        // then 600 s from the seventh on. Limiting the shift to 16 keeps the value from
        // overflowing.
        finishFlush(false, std::min(longestRetryDelayMs, firstRetryDelayMs << std::min(m_failures - 1, 16)));
        return;
    }
}

void AnalyticsSender::finishFlush(bool sent, qint64 nextDelayMs)
{
    schedule(nextDelayMs);
    // The list is emptied before the callbacks run, so one that calls flush() again joins a new
    // list and not the one being walked.
    for (const auto &done : std::exchange(m_waiting, {}))
        done(sent);
}

QByteArray AnalyticsSender::batchBody(const QList<QueuedAnalyticsEvent> &events)
{
    const QString distinctId = m_queue->distinctId();
    QJsonArray batch;
    for (const QueuedAnalyticsEvent &event : events) {
        QJsonObject properties = QJsonDocument::fromJson(event.propertiesJson).object();
        // Inserted after the caller's properties, so these four keys win over properties of the
        // same name.
        properties.insert(QStringLiteral("token"), m_settings.projectToken);
        properties.insert(QStringLiteral("distinct_id"), distinctId);
        properties.insert(QStringLiteral("time"), event.timeMs);
        properties.insert(QStringLiteral("$insert_id"), event.insertId);
        batch.append(QJsonObject{{QStringLiteral("event"), event.name}, {QStringLiteral("properties"), properties}});
    }
    return QJsonDocument(batch).toJson(QJsonDocument::Compact);
}
