#include "components/AppFonts.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/Console.h"
#include "platform/device/ScreenMetrics.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "QmlPlugins.h"

namespace {

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Screen class: %1.").arg(DeviceProfile::names().join(", ")),
                                    QStringLiteral("NAME"), QStringLiteral("large"));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("Folder for the PNG files."), QStringLiteral("DIR"));
    parser.addOptions({device, output});
    parser.process(application);

    const auto profile = DeviceProfile::named(parser.value(device));
    if (!profile || !parser.isSet(output)) {
        Console::printError(QStringLiteral("Usage: lunavendrel-gallery --device %1 --output DIR")
                                .arg(DeviceProfile::names().join(QLatin1Char('|'))));
        return 2;
    }
    Device::setMainScreen(*profile);
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    installAppFonts();
    const QDir folder(parser.value(output));
    folder.mkpath(QStringLiteral("."));

    // Any warning of the QML engine means a component does not draw as meant.
    QStringList warnings;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings.append(error.toString());
    });
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        for (const QString &warning : std::as_const(warnings))
            Console::printError(warning);
        return 1;
    }

    const QVariantList pages = window->property("pages").toList();
    for (int i = 0; i < pages.size(); ++i) {
        window->setProperty("currentIndex", i);
        const QVariantMap page = pages.at(i).toMap();
        wait(page.value(QStringLiteral("settle"), 100).toInt());
        const int height = window->property("pageHeight").toInt();
        QImage image = window->grabWindow();
        if (height > 0 && height < image.height() / image.devicePixelRatio())
            image = image.copy(0, 0, image.width(), int(height * image.devicePixelRatio()));
        const QString file = folder.filePath(page.value(QStringLiteral("name")).toString() + QStringLiteral(".png"));
        if (!image.save(file)) {
            Console::printError(QStringLiteral("Cannot write %1").arg(file));
            return 1;
        }
    }
    for (const QString &warning : std::as_const(warnings))
        Console::printError(warning);
    return warnings.isEmpty() ? 0 : 1;
}
