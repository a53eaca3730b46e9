#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::StringLiterals;

// Every image of the app's asset set, as the screens load it from the module's resources.
class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void imageDrawsWithTheSvgRenderer_data();
    void imageDrawsWithTheSvgRenderer();
};

static const QString imagesFolder = u":/Lunavendrel/Components/images/"_s;

void TestImages::imageDrawsWithTheSvgRenderer_data()
{
    QTest::addColumn<QString>("fileName");
    const QStringList files = QDir(imagesFolder).entryList({u"*.svg"_s}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

// A reference the renderer cannot resolve, or a part it does not read, only
// warns at load time and leaves a blank or a broken image on screen.
void TestImages::imageDrawsWithTheSvgRenderer()
{
    QFETCH(QString, fileName);
    QFile file(imagesFolder + fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();

    QTest::failOnWarning(QRegularExpression(u".*"_s));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());

    // An icon is drawn in black and tinted at run time; it sits on the 24-unit grid
    // so that icons of one frame size look alike. Pictures carry their own colours.
    static const QRegularExpression paint(uR"re((?:fill|stroke|stop-color)="(#[0-9a-fA-F]+)")re"_s);
    bool drawnInBlack = true;
    for (const QRegularExpressionMatch &match : paint.globalMatch(QString::fromUtf8(svg)))
        drawnInBlack = drawnInBlack && match.captured(1) == u"#000"_s;
    if (drawnInBlack)
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 24, 24));

    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, 48, 48));
    painter.end();
    int drawnPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawnPixels += qAlpha(image.pixel(x, y)) > 0;
    }
    QVERIFY2(drawnPixels > 0, "the image draws nothing");
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
