/*
 * Keeps one ProductAnalytics client in a slot behind a mutex and makes it at the first event that
 * finds a configuration. Callers get a shared pointer, so an event being tracked keeps the client
 * alive while finish empties the slot.
 */
#include "platform/hosted/AnalyticsLogging.h"

#include "platform/hosted/ProductAnalytics.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QMutex>

namespace AnalyticsLogging {
namespace {

QMutex &clientMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<ProductAnalytics> &clientSlot()
{
    static std::shared_ptr<ProductAnalytics> client;
    return client;
}

std::shared_ptr<ProductAnalytics> client()
{
    QMutexLocker locker(&clientMutex());
    if (!clientSlot()) {
        const auto configuration = HostedServices::configuration();
        // The slot stays empty, so the next event tries again.
        if (!configuration)
            return nullptr;
        ProductAnalytics::Options options;
        options.projectToken = configuration->projectId;
        options.instanceName = QStringLiteral("logging");
        // The address is looked up at each call, while the token is copied once.
        options.serverAddress = [] {
            const auto current = HostedServices::configuration();
            return current ? current->analyticsAddress : QUrl();
        };
        clientSlot() = std::make_shared<ProductAnalytics>(std::move(options));
    }
    return clientSlot();
}

} // namespace

void logEvent(const QString &name)
{
    if (const auto logging = client())
        logging->track(name);
}

void finish()
{
    std::shared_ptr<ProductAnalytics> logging;
    {
        QMutexLocker locker(&clientMutex());
        // Emptied under the lock, so of two calls at once only one gets the client.
        logging = std::exchange(clientSlot(), nullptr);
    }
    // Ends here, outside the lock: ending waits for the client's thread.
    logging.reset();
}

} // namespace AnalyticsLogging
