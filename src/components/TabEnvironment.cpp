#include "components/TabEnvironment.h"

TabEnvironment &TabEnvironment::current()
{
    static TabEnvironment environment;
    return environment;
}

TabEnvironment *TabEnvironment::create(QQmlEngine *, QJSEngine *)
{
    TabEnvironment *environment = &current();
    QJSEngine::setObjectOwnership(environment, QJSEngine::CppOwnership);
    return environment;
}

void TabEnvironment::setTabBarController(TabBarController *tabBarController)
{
    if (m_tabBarController == tabBarController)
        return;
    m_tabBarController = tabBarController;
    emit tabBarControllerChanged();
}
