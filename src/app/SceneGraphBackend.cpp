/*
 * Selects the software graphics API unless either environment variable is set, even to an empty
 * value.
 */
#include "app/SceneGraphBackend.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

void chooseSceneGraphBackend()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
