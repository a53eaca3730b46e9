#pragma once

#include "platform/hosted/PushMessaging.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/RemoteNotifications.h"

#include <QString>

// The application delegate: configures the hosted services at launch,
// registers for remote notifications and answers the notification and push
// callbacks. Apart from choosing how a notification is shown while the app is
// in front, its callbacks only print.
class AppDelegate final : public MessagingDelegate,
                          public NotificationCenterDelegate,
                          public RemoteNotificationsDelegate
{
public:
    // The key under which the push service puts its message id into a payload.
    const QString gcmMessageIDKey = QStringLiteral("gcm.message_id");

    // servicesConfigFile replaces the package's service configuration when set.
    explicit AppDelegate(const QString &servicesConfigFile = QString());
    ~AppDelegate() override;

    // Launch: configures the hosted services, becomes the push-messaging and
    // notification-centre delegate and registers for remote notifications.
    bool applicationDidFinishLaunching();

    void messagingDidReceiveRegistrationToken(const std::optional<QString> &token) override;

    void willPresentNotification(const Notification &notification,
                                 std::function<void(NotificationPresentationOptions)> completion) override;
    void didReceiveNotificationResponse(const NotificationResponse &response,
                                        std::function<void()> completion) override;

    void didReceiveRemoteNotification(const QVariantMap &userInfo,
                                      std::function<void(BackgroundFetchResult)> completion) override;
    void didRegisterForRemoteNotifications(const QByteArray &deviceToken) override;
    void didFailToRegisterForRemoteNotifications(const QString &error) override;

private:
    void printPayload(const QVariantMap &userInfo, const QString &messageIdLabel) const;

    const QString m_servicesConfigFile;
};
