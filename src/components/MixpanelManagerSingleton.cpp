/*
 * Passes QML's track calls straight to the static MixpanelManager functions, holding no state of
 * its own.
 */
#include "components/MixpanelManagerSingleton.h"

#include "components/MixpanelManager.h"

void MixpanelManagerSingleton::track(const QString &event) const
{
    MixpanelManager::track(event);
}

void MixpanelManagerSingleton::track(const QString &event, const QVariantMap &properties) const
{
    MixpanelManager::track(event, properties);
}
