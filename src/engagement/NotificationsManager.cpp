/*
 * Hands permission questions to a notification centre and unwraps its answers. The overloads
 * without a centre fill in the current one, and those for QML wrap a script function and take the
 * same path.
 */
#include "engagement/NotificationsManager.h"

#include "platform/notifications/NotificationCenter.h"

void NotificationsManager::getAuthorizationStatus(QObject *context, std::function<void(AuthorizationStatus)> completion)
{
    getAuthorizationStatus(NotificationCenter::current(), context, std::move(completion));
}

void NotificationsManager::requestAuthorization(QObject *context, std::function<void(bool granted)> completion)
{
    requestAuthorization(NotificationCenter::current(), context, std::move(completion));
}

void NotificationsManager::getAuthorizationStatus(NotificationCenter &center, QObject *context,
                                                  std::function<void(AuthorizationStatus)> completion)
{
    // The completion is called unchecked, so it must not be empty, unlike the one for
    // requestAuthorization.
    center.getNotificationSettings(context, [completion = std::move(completion)](const NotificationSettings &settings) {
        completion(settings.authorizationStatus);
    });
}

void NotificationsManager::requestAuthorization(NotificationCenter &center, QObject *context,
                                                std::function<void(bool granted)> completion)
{
    center.requestAuthorization(context, [completion = std::move(completion)](bool granted) {
        // The default completion is an empty std::function, and calling that would throw.
        if (completion)
            completion(granted);
    });
}

void NotificationsManager::getAuthorizationStatus(QObject *context, const QJSValue &completion)
{
    // Passing a lambda selects the C++ overload; passing the QJSValue on would call this method
    // again.
    getAuthorizationStatus(context, [completion](AuthorizationStatus status) {
        if (completion.isCallable())
            QJSValue(completion).call({int(status)});
    });
}

void NotificationsManager::requestAuthorization(QObject *context, const QJSValue &completion)
{
    requestAuthorization(context, [completion](bool granted) {
        // Anything but a function, undefined included, is ignored and the answer is dropped.
        if (completion.isCallable())
            QJSValue(completion).call({granted});
    });
}
