#pragma once

#include "platform/notifications/Notification.h"

#include <functional>

// Decides how notifications are shown while the app is in front and hears
// the user's answers. Its calls may come on any thread.
class NotificationCenterDelegate
{
public:
    virtual ~NotificationCenterDelegate() = default;

    virtual void willPresentNotification(const Notification &notification,
                                         std::function<void(NotificationPresentationOptions)> completion) = 0;
    virtual void didReceiveNotificationResponse(const NotificationResponse &response, std::function<void()> completion) = 0;
};

// The app's notification centre.
class NotificationCenter
{
public:
    static NotificationCenter &current();

    void setDelegate(NotificationCenterDelegate *delegate);
    NotificationCenterDelegate *delegate() const;

private:
    NotificationCenterDelegate *m_delegate = nullptr;
};
