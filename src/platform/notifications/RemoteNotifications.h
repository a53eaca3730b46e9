#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <functional>

// What a background delivery of a remote notification brought.
enum class BackgroundFetchResult { NewData, NoData, Failed };

// Hears the outcome of the registration for remote notifications and the
// remote notifications delivered to the app.
class RemoteNotificationsDelegate
{
public:
    virtual ~RemoteNotificationsDelegate() = default;

    virtual void didRegisterForRemoteNotifications(const QByteArray &deviceToken) = 0;
    virtual void didFailToRegisterForRemoteNotifications(const QString &error) = 0;
    virtual void didReceiveRemoteNotification(const QVariantMap &userInfo,
                                              std::function<void(BackgroundFetchResult)> completion)
        = 0;
};

// The system's side of remote notifications. This system has no device push
// channel (the push-messaging client names the installation itself), so a
// registration always ends in the failure callback.
namespace RemoteNotifications {

void setDelegate(RemoteNotificationsDelegate *delegate);
RemoteNotificationsDelegate *delegate();

// Asks for a device registration; the delegate hears the outcome soon after,
// on the calling thread.
void registerForRemoteNotifications();

// Withdraws the registration: no remote notification is asked for until the
// next registration.
void unregisterForRemoteNotifications();

// Whether the app asked for a registration in this run and has not withdrawn it.
bool isRegistrationRequested();

// Forgets the delegate and the request (tests).
void reset();

} // namespace RemoteNotifications
