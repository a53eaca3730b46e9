#include "engagement/NotificationsSettingsState.h"

#include "engagement/NotificationsManager.h"
#include "platform/hosted/PushMessaging.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/RemoteNotifications.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"

#include <QPointer>

namespace {

const QString masterKey = QStringLiteral("areNotificationsEnabled");

bool storedFlag(const QString &key)
{
    return SettingsStore::standard().flag(key).value_or(false);
}

// Registers while the master is on; off, it removes every pending request
// (the bedtime reminders among them), switches the bedtime reminder off so
// that its screen does not bring them back, and withdraws the registration.
void updateRemoteRegistration(NotificationCenter &center)
{
    if (UserDefaults::areNotificationsEnabled()) {
        RemoteNotifications::registerForRemoteNotifications();
        return;
    }
    center.removeAllPendingNotificationRequests();
    UserDefaults::isBedtimeReminderActive.set(false);
    RemoteNotifications::unregisterForRemoteNotifications();
}

// The answer to the status read after a change of the master. It runs whether
// or not the screen is still there (`screen` is then null): the stored flag
// and the registration follow it; the alert needs the screen.
void applyAuthorizationStatus(const QPointer<NotificationsSettingsState> &screen, NotificationCenter *center,
                              AuthorizationStatus status)
{
    const bool isOn = UserDefaults::areNotificationsEnabled();
    switch (status) {
    case AuthorizationStatus::NotDetermined:
        // Only switching on asks: a master that went off (by a tap or by the
        // sync on showing) raises no permission dialog.
        if (!isOn)
            return;
        NotificationsManager::requestAuthorization(
            *center, nullptr, [](bool granted) { UserDefaults::areNotificationsEnabled.set(granted); });
        return;
    case AuthorizationStatus::Denied:
        if (!isOn)
            return;
        if (screen)
            screen->setShowingNotificationsAreDisabledAlert(true);
        UserDefaults::areNotificationsEnabled.set(false);
        return;
    case AuthorizationStatus::Authorized:
        updateRemoteRegistration(*center);
        return;
    case AuthorizationStatus::Provisional:
    case AuthorizationStatus::Ephemeral:
        return;
    }
}

} // namespace

const QList<NotificationsSettingsState::Topic> &NotificationsSettingsState::topics()
{
    static const QList<Topic> all{
        {QStringLiteral("areMotivationNotificationsEnabled"), QStringLiteral("MotivationNotifications")},
        {QStringLiteral("areMindfulnessNotificationsEnabled"), QStringLiteral("MindfulnessNotifications")},
        {QStringLiteral("areDeepDiveNotificationsEnabled"), QStringLiteral("DeepDiveNotifications")},
    };
    return all;
}

NotificationsSettingsState::NotificationsSettingsState(QObject *parent)
    : NotificationsSettingsState(Dependencies{}, parent)
{
}

NotificationsSettingsState::NotificationsSettingsState(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(dependencies)
{
    m_seen.insert(masterKey, storedFlag(masterKey));
    for (const Topic &topic : topics())
        m_seen.insert(topic.key, storedFlag(topic.key));
    connect(&SettingsStore::standardChanges(), &StandardSettingsChanges::valueChanged, this,
            &NotificationsSettingsState::handleStoredChange);
}

void NotificationsSettingsState::setShowingNotificationsAreDisabledAlert(bool isShowing)
{
    if (m_isShowingNotificationsAreDisabledAlert == isShowing)
        return;
    m_isShowingNotificationsAreDisabledAlert = isShowing;
    emit isShowingNotificationsAreDisabledAlertChanged();
}

void NotificationsSettingsState::syncWithSystemSettings()
{
    // Only a master that was on when asked is turned off: a switch turned on
    // while the answer was on its way is the user's, and its own handler asks.
    const bool wasOn = UserDefaults::areNotificationsEnabled();
    NotificationsManager::getAuthorizationStatus(center(), nullptr, [wasOn](AuthorizationStatus status) {
        if (wasOn && status != AuthorizationStatus::Authorized)
            UserDefaults::areNotificationsEnabled.set(false);
    });
}

void NotificationsSettingsState::handleStoredChange(const QString &key)
{
    const auto seen = m_seen.find(key);
    if (seen == m_seen.end())
        return;
    const bool value = storedFlag(key);
    if (value == *seen)
        return;
    *seen = value;
    if (key == masterKey) {
        handleNotificationsToggle();
        return;
    }
    for (const Topic &topic : topics()) {
        if (topic.key == key)
            updateTopicSubscription(topic.topic, value);
    }
}

void NotificationsSettingsState::handleNotificationsToggle()
{
    NotificationsManager::getAuthorizationStatus(
        center(), nullptr, [screen = QPointer(this), center = &center()](AuthorizationStatus status) {
            applyAuthorizationStatus(screen, center, status);
        });
}

void NotificationsSettingsState::updateTopicSubscription(const QString &topic, bool isOn)
{
    if (isOn)
        messaging().subscribe(topic);
    else
        messaging().unsubscribe(topic);
}

NotificationCenter &NotificationsSettingsState::center() const
{
    return m_dependencies.notificationCenter ? *m_dependencies.notificationCenter : NotificationCenter::current();
}

Messaging &NotificationsSettingsState::messaging() const
{
    return m_dependencies.messaging ? *m_dependencies.messaging : Messaging::messaging();
}
