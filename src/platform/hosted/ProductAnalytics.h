#pragma once

#include "platform/hosted/AnalyticsClock.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AnalyticsSender;
class QThread;

// The product-analytics client. Events are written to a queue on disk at
// once and sent in the background in batches of the service's public
// ingestion format: POST <server>/track with a JSON array of
// {"event": name, "properties": {...}} where the properties carry the
// caller's values plus "token" (the project token), "distinct_id" (kept with
// the queue across launches), "time" (milliseconds since 1970) and
// "$insert_id" (so the service drops an event it already has).
// Dates among the caller's values go out in UTC as "YYYY-MM-DDTHH:MM:SS".
//
// The queue file is named after the project token, so every launch of the
// same build continues the same queue whatever the instance is called.
class ProductAnalytics
{
public:
    struct Options
    {
        QString projectToken;
        std::chrono::milliseconds flushInterval = std::chrono::seconds(60);
        QString instanceName;
        std::function<QUrl()> serverAddress; // read before each batch
        QString storageDirectory; // empty: the Library's analytics folder
        std::shared_ptr<AnalyticsClock> clock; // empty: the wall clock
        int maximumQueuedEvents = 10'000; // beyond it the oldest events go
    };

    explicit ProductAnalytics(Options options);
    // Writes what it was handed to the queue on disk and stops the background
    // thread, an upload in progress left unfinished; the queue stays on disk.
    ~ProductAnalytics();

    ProductAnalytics(const ProductAnalytics &) = delete;
    ProductAnalytics &operator=(const ProductAnalytics &) = delete;

    // Makes a client the main instance (replacing any earlier one) and returns it.
    static std::shared_ptr<ProductAnalytics> initialize(Options options);
    static std::shared_ptr<ProductAnalytics> mainInstance();
    static void releaseMainInstance();

    // Queues an event. Callable from any thread; never blocks on the network.
    void track(const QString &event, const std::optional<QVariantMap> &properties = std::nullopt);

    // A send of what is queued, started by flush.
    class PendingFlush
    {
    public:
        // Waits for the outcome until the deadline at most. Returns whether
        // the queue was sent empty by then.
        bool waitUntil(std::chrono::steady_clock::time_point deadline) const;

    private:
        friend class ProductAnalytics;
        struct State;
        std::shared_ptr<State> m_state;
    };

    // Starts sending what is queued, at once. Every event tracked before the
    // call is in the queue on disk before the send begins, so what the send
    // does not get out stays for the next launch.
    PendingFlush flush();

    // flush, waiting at most timeout for the outcome.
    bool flushAndWait(std::chrono::milliseconds timeout);

    // The queue file of a project token inside a folder.
    static QString queueFile(const QString &storageDirectory, const QString &projectToken);

private:
    std::shared_ptr<AnalyticsClock> m_clock;
    QThread *m_thread = nullptr;
    AnalyticsSender *m_sender = nullptr;
};
