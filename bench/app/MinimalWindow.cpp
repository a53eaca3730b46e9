// The floor of the launch and idle benchmarks: the smallest Qt Quick app that
// opens a phone-sized window with one text. With --print-first-frame it
// prints "first frame" once its first frame is on screen, as the app does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 430
            height: 932
            visible: true
            color: "black"
            Text { anchors.centerIn: parent; text: "Sleep well"; color: "white" }
        }
    )");
    auto *window
        = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    if (QCoreApplication::arguments().contains(QStringLiteral("--print-first-frame"))) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &application,
            [] {
                std::fputs("first frame\n", stdout);
                std::fflush(stdout);
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    return application.exec();
}
