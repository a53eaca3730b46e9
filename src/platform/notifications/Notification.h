#pragma once

#include <QFlags>
#include <QString>
#include <QVariantMap>

// A notification as it reaches the app: its request's identifier and the
// user information its sender attached.
struct Notification
{
    QString identifier;
    QVariantMap userInfo;
};

// The user's answer to a notification (a tap on it, or one of its actions).
struct NotificationResponse
{
    Notification notification;
};

// How a notification that arrives while the app is in front is shown.
enum class NotificationPresentationOption {
    Badge = 1,
    Sound = 2,
    Alert = 4,
    List = 8,
    Banner = 16,
};
Q_DECLARE_FLAGS(NotificationPresentationOptions, NotificationPresentationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(NotificationPresentationOptions)
