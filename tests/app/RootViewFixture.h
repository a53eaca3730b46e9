#pragma once

#include "ManualViewClock.h"

#include "app/RootViewState.h"
#include "components/TabBarController.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// The root view's state objects for a Qt Quick test, on a manual clock and a
// scratch data root; addresses the prompts would open are recorded, not opened.
//   RootViewFixture { id: fixture }
//   fixture.launch(1)             // the second open: splash, then the rate prompt
//   fixture.advance(6)
class RootViewFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TabBarController *tabBarController READ tabBarController NOTIFY launched)
    Q_PROPERTY(RootViewState *state READ state NOTIFY launched)
    Q_PROPERTY(QStringList openedAddresses READ openedAddresses NOTIFY addressOpened)
    // What the permission reader answers (denied until set); launch resets it.
    Q_PROPERTY(bool isPermissionNotDetermined MEMBER m_isPermissionNotDetermined)

public:
    explicit RootViewFixture(QObject *parent = nullptr);
    ~RootViewFixture() override;

    TabBarController *tabBarController() const { return m_tabBarController.get(); }
    RootViewState *state() const { return m_state.get(); }
    QStringList openedAddresses() const { return m_openedAddresses; }

    // New state objects for a launch after `previousOpens` opens (none: the
    // first launch), with every setting cleared first.
    Q_INVOKABLE void launch(int previousOpens);
    Q_INVOKABLE void advance(double seconds) { m_clock.advance(seconds); }
    Q_INVOKABLE QVariant setting(const QString &key) const;
    // The value of the key in the settings file as a later launch reads it.
    Q_INVOKABLE QVariant storedSetting(const QString &key) const;

signals:
    void launched();
    void addressOpened();

private:
    QTemporaryDir m_root;
    ManualViewClock m_clock;
    std::unique_ptr<TabBarController> m_tabBarController;
    std::unique_ptr<RootViewState> m_state;
    QStringList m_openedAddresses;
    bool m_isPermissionNotDetermined = false;
};
