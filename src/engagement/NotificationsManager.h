#pragma once

#include "platform/notifications/AuthorizationStatus.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class NotificationCenter;

// The one way the screens read the notification permission and ask for it.
// Both answers come later, on the main thread, and only while the caller's
// context object lives: a screen that has gone is never called back.
class NotificationsManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static void getAuthorizationStatus(QObject *context, std::function<void(AuthorizationStatus)> completion);
    // Asks for alert, badge and sound in one request; the completion (if any)
    // hears whether the app is authorised.
    static void requestAuthorization(QObject *context, std::function<void(bool granted)> completion = {});
    // The same on a given centre (a test's own); the two above use NotificationCenter::current().
    static void getAuthorizationStatus(NotificationCenter &center, QObject *context,
                                       std::function<void(AuthorizationStatus)> completion);
    static void requestAuthorization(NotificationCenter &center, QObject *context,
                                     std::function<void(bool granted)> completion);

    // The same for QML: completion(status), a NotificationAuthorization value,
    // and completion(granted). The screens ask through their state objects;
    // invokable so a Quick test asks as a view's script would.
    Q_INVOKABLE void getAuthorizationStatus(QObject *context, const QJSValue &completion);
    Q_INVOKABLE void requestAuthorization(QObject *context, const QJSValue &completion);
};
