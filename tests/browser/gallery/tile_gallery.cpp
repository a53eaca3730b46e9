// Draws the sound tiles in each of their states to PNG files, headless, on
// the screen test environment:
//   tile_gallery --device large --output DIR
// Fails on any warning of the QML engine.

#include "ScreenTool.h"
#include "platform/bundle/Bundle.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QUrl>

#include "QmlPlugins.h"

Q_IMPORT_QML_PLUGIN(Lunavendrel_TestingPlugin)

namespace {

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
    const auto tool = ScreenTool::setUp(application, QStringLiteral("tile_gallery"));
    if (!tool)
        return 2;

    QQmlApplicationEngine engine;
    const QmlWarnings warnings(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    GalleryFiles files;
    engine.rootContext()->setContextProperty(QStringLiteral("galleryFiles"), &files);
    engine.load(QUrl::fromLocalFile(QStringLiteral(TILE_GALLERY_QML)));
    auto *window
        = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    const bool isSaved = window && tool->savePages(window, 300);
    return warnings.printAndCheck() && isSaved ? 0 : 1;
}

#include "tile_gallery.moc"
