#include "app/WindowScreenshot.h"

#include "platform/console/Console.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

void scheduleWindowScreenshot(QQuickWindow *window, const QString &file, double afterSeconds)
{
    // The delay counts from the first frame, so a slow start never shortens
    // what the window shows. The frame is swapped on the render thread.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, file, afterSeconds] {
            QTimer::singleShot(int(afterSeconds * 1000), window, [window, file] {
                const QImage image = window->grabWindow();
                if (image.isNull() || !image.save(file, "PNG")) {
                    Console::printError(QStringLiteral("The screenshot could not be written to %1.").arg(file));
                    QCoreApplication::exit(1);
                    return;
                }
                QCoreApplication::exit(0);
            });
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}
