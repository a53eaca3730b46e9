/*
 * Holds one delegate and one request flag for the whole process and answers each registration with
 * a failure posted to the event loop.
 */
#include "platform/notifications/RemoteNotifications.h"

#include <QCoreApplication>
#include <QTimer>

namespace RemoteNotifications {
namespace {

RemoteNotificationsDelegate *currentDelegate = nullptr;
bool registrationRequested = false;

} // namespace

void setDelegate(RemoteNotificationsDelegate *delegate)
{
    currentDelegate = delegate;
}

RemoteNotificationsDelegate *delegate()
{
    return currentDelegate;
}

void registerForRemoteNotifications()
{
    registrationRequested = true;
    // The delegate is looked up when the timer fires, not now: one set in between is told, and one
    // cleared in between is not.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (currentDelegate)
            currentDelegate->didFailToRegisterForRemoteNotifications(
                QStringLiteral("This system has no remote-notification service."));
    });
}

void unregisterForRemoteNotifications()
{
    registrationRequested = false;
}

bool isRegistrationRequested()
{
    return registrationRequested;
}

void reset()
{
    currentDelegate = nullptr;
    registrationRequested = false;
}

} // namespace RemoteNotifications
