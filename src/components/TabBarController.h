#pragma once

#include "components/Tab.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ViewClock;

// The tab state that every screen shares: the selected tab and an optional
// mark per tab item. Made once by the app; nothing of it is kept between runs.
class TabBarController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the one TabBarController.")
    Q_PROPERTY(TabForQml::Case selectedTab READ selectedTabCase WRITE setSelectedTabCase NOTIFY selectedTabChanged)
    // From a tab's raw value to the address of the QML view drawn on its item.
    Q_PROPERTY(QVariantMap indications READ indications NOTIFY indicationsChanged)

public:
    // clock: none means the wall clock.
    explicit TabBarController(ViewClock *clock = nullptr, QObject *parent = nullptr);

    Tab selectedTab() const { return m_selectedTab; }
    void setSelectedTab(Tab tab);

    // Selects the Profile tab at once and `tab` after `delay` seconds, unless
    // the controller has gone by then. Nothing cancels the delayed change.
    void selectTab(Tab tab, double delay);
    Q_INVOKABLE void selectTab(TabForQml::Case tab, double delay);

    QVariantMap indications() const { return m_indications; }
    // Puts a mark on the tab's item: the view at the address (a QML file of
    // the package). A later mark replaces the earlier one; none is removed.
    Q_INVOKABLE void setIndication(TabForQml::Case tab, const QUrl &view);

    // The Profile item's badge: 1 until the bedtime-reminder screen has been
    // shown once, from the fourth app open on; otherwise 0.
    static int profileBadgeCount(bool didShowBedtimeReminderConfiguration, qint64 appOpenCount);
    // The same for QML, where a whole-number setting reads as a double.
    Q_INVOKABLE int profileBadgeCount(bool didShowBedtimeReminderConfiguration, double appOpenCount) const;

    Q_INVOKABLE QString rawValue(TabForQml::Case tab) const;
    Q_INVOKABLE QString iconName(TabForQml::Case tab) const;

signals:
    void selectedTabChanged();
    void indicationsChanged();

private:
    TabForQml::Case selectedTabCase() const { return TabForQml::Case(m_selectedTab); }
    void setSelectedTabCase(TabForQml::Case tab) { setSelectedTab(Tab(tab)); }

    ViewClock &m_clock;
    Tab m_selectedTab = Tab::sounds;
    QVariantMap m_indications;
};
