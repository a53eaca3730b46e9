/*
 * Replaces the tab controller that screens bind to, and signals only a real change.
 */
#include "components/TabEnvironment.h"

void TabEnvironment::setTabBarController(TabBarController *tabBarController)
{
    if (m_tabBarController == tabBarController)
        return;
    m_tabBarController = tabBarController;
    emit tabBarControllerChanged();
}
