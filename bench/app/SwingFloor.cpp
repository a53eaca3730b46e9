// The floor of the shown, playing window: a plain Qt Quick window of the
// app's size that swings `--tiles N` tiles (rounded squares with an icon, as
// large as a hanged tile's block) 5 degrees either way about their top
// centre, 1.5 s each way, over a still full-window picture; with `--ticker` a
// text that changes each second instead, with `--fade` the picture fading in
// and out as the splash does, with `--field` a text field that has the focus.
// Nothing else is drawn.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The still picture: the stars drawn once over the dark ground, opaque.
class StillPicture : public QQuickImageProvider
{
public:
    StillPicture()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString &, QSize *size, const QSize &requested) override
    {
        const QSize shown = requested.isEmpty() ? QSize(430, 932) : requested;
        QImage image(shown, QImage::Format_RGB32);
        image.fill(QColor(0x0b, 0x0d, 0x1c));
        QPainter painter(&image);
        QSvgRenderer(QStringLiteral(":/background.stars.svg")).render(&painter);
        *size = shown;
        return image;
    }
};

int option(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("still"), new StillPicture);
    engine.setInitialProperties({{QStringLiteral("tiles"), option(arguments, QStringLiteral("--tiles"), 3)},
                                 {QStringLiteral("ticker"), arguments.contains(QStringLiteral("--ticker"))},
                                 {QStringLiteral("fade"), arguments.contains(QStringLiteral("--fade"))},
                                 {QStringLiteral("field"), arguments.contains(QStringLiteral("--field"))}});
    engine.load(QUrl(QStringLiteral("qrc:/SwingFloor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
