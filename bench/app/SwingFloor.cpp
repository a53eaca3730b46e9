// The floor of the shown, playing window: a plain Qt Quick window of the
// app's size that swings the selected tiles the app shows with `--tiles 3` or
// `--tiles 12` sounds of the benchmark's mix in it, at their places: each
// block and its glow drawn once into a layer that is turned 5 degrees either
// way about its top centre, 1.5 s each way, over the Sounds tab's ground,
// with the string, the string's hole and the name its swing repaints; with
// `--ticker` a text that changes each second instead, with `--lottie` a
// playing mix's animation at its card's size, with `--fade` the splash (its
// picture and three texts fading in on its schedule, then all of it fading
// out over the picture), with `--field` a text field that has the focus.
// Nothing else is drawn.
#include "browser/ShadowImage.h"
#include "components/LottieFrames.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The still pictures, opaque, drawn once over the dark ground: the stars, or
// the splash's sky ("splash").
class StillPicture : public QQuickImageProvider
{
public:
    StillPicture()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requested) override
    {
        if (id == QLatin1String("glow"))
            return glow(size);
        const QSize shown = requested.isEmpty() ? QSize(430, 932) : requested;
        QImage image(shown, QImage::Format_RGB32);
        image.fill(QColor(0x0b, 0x0d, 0x1c));
        QPainter painter(&image);
        const bool isSplash = id == QLatin1String("splash");
        QSvgRenderer picture(isSplash ? QStringLiteral(":/splash.screen.background.svg")
                                      : QStringLiteral(":/background.stars.svg"));
        if (isSplash)
            picture.setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
        picture.render(&painter);
        *size = shown;
        return image;
    }

    // A selected tile's glow: its block (56 square, corners of 10) blurred by
    // 10 in Snow at a tenth, grown by the blur's reach on every side.
    static QImage glow(QSize *size)
    {
        constexpr int block = 56;
        const int reach = shadowReach(10);
        QImage shape(block + 2 * reach, block + 2 * reach, QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(reach, reach, block, block), 10, 10);
        painter.fillPath(path, Qt::black);
        painter.end();
        *size = shape.size();
        return shadowImage(shape, 10, QColor::fromRgbF(0xf4 / 255.0, 0xf4 / 255.0, 0xfa / 255.0, 0.1));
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
    qmlRegisterType<LottieFrames>("Floor", 1, 0, "LottieFrames");
    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("still"), new StillPicture);
    engine.setInitialProperties({{QStringLiteral("tiles"), option(arguments, QStringLiteral("--tiles"), 3)},
                                 {QStringLiteral("ticker"), arguments.contains(QStringLiteral("--ticker"))},
                                 {QStringLiteral("fade"), arguments.contains(QStringLiteral("--fade"))},
                                 {QStringLiteral("field"), arguments.contains(QStringLiteral("--field"))},
                                 {QStringLiteral("lottie"), arguments.contains(QStringLiteral("--lottie"))}});
    engine.load(QUrl(QStringLiteral("qrc:/SwingFloor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
