#pragma once

#include "components/TabBarController.h"
#include "platform/AppSingleton.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The one TabBarController of the process, the tab state, for every screen:
// `TabEnvironment.tabBarController`. The app sets it before it loads the window; the
// screen test environment sets its own and takes it back when it goes, so a
// screen follows whichever is set now. Shared views do not use it: they take
// their data as properties.
class TabEnvironment : public QObject, public AppSingleton<TabEnvironment>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TabBarController *tabBarController READ tabBarController NOTIFY tabBarControllerChanged)

public:
    TabBarController *tabBarController() const { return m_tabBarController; }
    void setTabBarController(TabBarController *tabBarController);

signals:
    void tabBarControllerChanged();

private:
    friend class AppSingleton<TabEnvironment>;
    explicit TabEnvironment(QObject *parent)
        : QObject(parent)
    {
    }

    QPointer<TabBarController> m_tabBarController;
};
