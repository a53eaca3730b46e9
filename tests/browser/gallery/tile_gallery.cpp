// Draws the sound tiles in each of their states to PNG files, headless, on
// the screen test environment:
//   tile_gallery --device large --output DIR
// Fails on any warning of the QML engine.

#include "components/AppFonts.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/Console.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/ScreenMetrics.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include "QmlPlugins.h"

Q_IMPORT_QML_PLUGIN(Lunavendrel_TestingPlugin)

namespace {

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Gives the pages the package's own sound icons.
class GalleryFiles : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool copyBundledIcon(const QString &bundledId, const QUrl &target) const
    {
        QDir().mkpath(QFileInfo(target.toLocalFile()).path());
        QFile::remove(target.toLocalFile());
        return QFile::copy(Bundle::path(bundledId, QStringLiteral("png")), target.toLocalFile());
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Screen class."), QStringLiteral("NAME"),
                                    QStringLiteral("large"));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("Folder for the PNG files."), QStringLiteral("DIR"));
    parser.addOptions({device, output});
    parser.process(application);
    const auto profile = DeviceProfile::named(parser.value(device));
    if (!profile || !parser.isSet(output)) {
        Console::printError(QStringLiteral("Usage: tile_gallery --device %1 --output DIR").arg(DeviceProfile::names().join('|')));
        return 2;
    }
    Device::setMainScreen(*profile);
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    installAppFonts();
    const QDir folder(parser.value(output));
    folder.mkpath(QStringLiteral("."));

    QStringList warnings;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings.append(error.toString());
    });
    GalleryFiles files;
    engine.rootContext()->setContextProperty(QStringLiteral("galleryFiles"), &files);
    engine.load(QUrl::fromLocalFile(QStringLiteral(TILE_GALLERY_QML)));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    int failures = 0;
    if (window) {
        const QVariantList pages = window->property("pages").toList();
        for (int i = 0; i < pages.size(); ++i) {
            window->setProperty("currentIndex", i);
            const QVariantMap page = pages.at(i).toMap();
            wait(page.value(QStringLiteral("settle"), 300).toInt());
            const QString file = folder.filePath(page.value(QStringLiteral("name")).toString() + QStringLiteral(".png"));
            if (!window->grabWindow().save(file))
                ++failures;
        }
    }
    for (const QString &warning : std::as_const(warnings))
        Console::printError(warning);
    return !window || failures > 0 || !warnings.isEmpty() ? 1 : 0;
}

#include "tile_gallery.moc"
