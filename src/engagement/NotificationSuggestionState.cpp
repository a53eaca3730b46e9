/*
 * Runs the suggestion sheet from showing to closing. Enabling first reads the permission status
 * and asks the user only if it is still undetermined. A grant registers the device, then stores
 * the flags and subscribes the topics, and only after that is the sheet told to close.
 */
#include "engagement/NotificationSuggestionState.h"

#include "components/MixpanelManager.h"
#include "components/ViewClock.h"
#include "engagement/NotificationsManager.h"
#include "engagement/NotificationsSettingsState.h"
#include "platform/hosted/PushMessaging.h"
#include "platform/notifications/RemoteNotifications.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"

NotificationSuggestionState::NotificationSuggestionState(QObject *parent)
    : NotificationSuggestionState(Dependencies{}, parent)
{
}

// A given clock is held by reference and must outlive this object. Calling an empty std::function
// would throw, so a missing subscribe gets a working default.
NotificationSuggestionState::NotificationSuggestionState(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_clock(dependencies.clock ? *dependencies.clock : ViewClock::system())
    , m_subscribe(dependencies.subscribe ? std::move(dependencies.subscribe)
                                         : [](const QString &topic) { Messaging::messaging().subscribe(topic); })
{
}

void NotificationSuggestionState::recordShown()
{
    UserDefaults::lastDateNotificationSuggestionSheetWasShown.set(m_clock.now());
}

void NotificationSuggestionState::dismissSuggestion()
{
    MixpanelManager::track(QStringLiteral("Dismissed Notifications Suggestion Sheet"));
    emit closeRequested();
}

void NotificationSuggestionState::enableNotifications()
{
    MixpanelManager::track(QStringLiteral("Enabled Notifications Suggestion Sheet"));
    // Both answers capture this as a raw pointer, so it must also be passed as the context that
    // bounds their life.
    NotificationsManager::getAuthorizationStatus(this, [this](AuthorizationStatus status) {
        if (status != AuthorizationStatus::NotDetermined)
            return;
        NotificationsManager::requestAuthorization(this, [this](bool granted) {
            if (granted) {
                RemoteNotifications::registerForRemoteNotifications();
                // The settings screen shows what is subscribed, and its
                // switches can end each subscription.
                UserDefaults::areNotificationsEnabled.set(true);
                for (const NotificationsSettingsState::Topic &topic : NotificationsSettingsState::topics()) {
                    m_subscribe(topic.topic);
                    // Stored under the key that the settings screen reads for this topic.
                    SettingsStore::standard().setValue(topic.key, true);
                }
            }
            // Outside the grant branch, so a refusal closes the sheet too.
            emit closeRequested();
        });
    });
}
