#include "platform/notifications/NotificationCenter.h"

NotificationCenter &NotificationCenter::current()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::setDelegate(NotificationCenterDelegate *delegate)
{
    m_delegate = delegate;
}

NotificationCenterDelegate *NotificationCenter::delegate() const
{
    return m_delegate;
}
