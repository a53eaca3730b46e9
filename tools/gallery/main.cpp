/*
 * Loads the gallery's QML and has ScreenTool save its pages. It exits with 2 if the setup fails, 1
 * after warnings or a failed load or save.
 */
#include "ScreenTool.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "QmlPlugins.h"

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const auto tool = ScreenTool::setUp(application, QStringLiteral("lunavendrel-gallery"));
    if (!tool)
        return 2;

    QQmlApplicationEngine engine;
    const QmlWarnings warnings(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    auto *window
        = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    const bool isSaved = window && tool->savePages(window, 100);
    // The warnings are checked first, so they are printed even when saving failed.
    return warnings.printAndCheck() && isSaved ? 0 : 1;
}
