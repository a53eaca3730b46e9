#include "engagement/NotificationsManager.h"

#include "platform/notifications/NotificationCenter.h"

void NotificationsManager::getAuthorizationStatus(QObject *context, std::function<void(AuthorizationStatus)> completion)
{
    NotificationCenter::current().getNotificationSettings(
        context, [completion = std::move(completion)](const NotificationSettings &settings) {
            completion(settings.authorizationStatus);
        });
}

void NotificationsManager::requestAuthorization(QObject *context, std::function<void(bool granted)> completion)
{
    NotificationCenter::current().requestAuthorization(context, [completion = std::move(completion)](bool granted) {
        if (completion)
            completion(granted);
    });
}

void NotificationsManager::getAuthorizationStatus(QObject *context, const QJSValue &completion)
{
    getAuthorizationStatus(context, [completion](AuthorizationStatus status) {
        if (completion.isCallable())
            QJSValue(completion).call({int(status)});
    });
}

void NotificationsManager::requestAuthorization(QObject *context, const QJSValue &completion)
{
    requestAuthorization(context, [completion](bool granted) {
        if (completion.isCallable())
            QJSValue(completion).call({granted});
    });
}
