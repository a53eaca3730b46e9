/*
 * Holds the selected tab and the marks on tab items, and signals real changes only. The QML
 * overloads cast their case to Tab, whose numbers are the same, and share the C++ code.
 */
#include "components/TabBarController.h"

#include "components/ViewClock.h"

#include <cmath>

// Only a reference is kept, so a clock passed in must outlive the controller.
TabBarController::TabBarController(ViewClock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? *clock : ViewClock::system())
{
}

void TabBarController::setSelectedTab(Tab tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    emit selectedTabChanged();
}

void TabBarController::selectTab(Tab tab, double delay)
{
    // Two changes may be signalled, one now and one after the delay. If `tab` is Profile and still
    // selected by then, the second does nothing.
    setSelectedTab(Tab::profile);
    // The controller is the work's context: once it has gone, nothing runs.
    m_clock.callAfter(delay, this, [this, tab] { setSelectedTab(tab); });
}

void TabBarController::selectTab(TabForQml::Case tab, double delay)
{
    selectTab(Tab(tab), delay);
}

void TabBarController::setIndication(TabForQml::Case tab, const QUrl &view)
{
    const QString key = ::rawValue(Tab(tab));
    // A tab without a mark reads as an empty address, so setting an empty one on it signals
    // nothing.
    if (m_indications.value(key).toUrl() == view)
        return;
    m_indications.insert(key, view);
    emit indicationsChanged();
}

int TabBarController::profileBadgeCount(bool didShowBedtimeReminderConfiguration, qint64 appOpenCount)
{
    // Three opens give 0, four give 1.
    return !didShowBedtimeReminderConfiguration && appOpenCount > 3 ? 1 : 0;
}

int TabBarController::profileBadgeCount(bool didShowBedtimeReminderConfiguration, double appOpenCount) const
{
    // The cast to qint64 selects the static overload; a double would call this method again
    // without end.
    return profileBadgeCount(didShowBedtimeReminderConfiguration, qint64(std::floor(appOpenCount)));
}

QString TabBarController::rawValue(TabForQml::Case tab) const
{
    return ::rawValue(Tab(tab));
}

QString TabBarController::iconName(TabForQml::Case tab) const
{
    return ::iconName(Tab(tab));
}
