#include "app/WindowScreenshot.h"

#include "platform/console/Console.h"
#include "platform/files/WholeFileWriter.h"

#include <QBuffer>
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
                QBuffer png;
                png.open(QIODevice::WriteOnly);
                if (image.isNull() || !image.save(&png, "PNG")) {
                    Console::printError(QStringLiteral("The screenshot could not be written to %1.").arg(file));
                    QCoreApplication::exit(1);
                    return;
                }
                QCoreApplication::exit(writeWholeFile(file, png.data()) ? 0 : 1);
            });
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}
