#include "app/MixpanelManager.h"

#include "app/BackgroundQueue.h"
#include "platform/hosted/ProductAnalytics.h"

#include <QThreadPool>

void MixpanelManager::track(const QString &event, const std::optional<QVariantMap> &properties)
{
    backgroundQueue().start([event, properties] {
        if (const auto client = ProductAnalytics::mainInstance())
            client->track(event, properties);
    });
}
