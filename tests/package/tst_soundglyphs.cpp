/*
 * Checks the link between sounds and glyphs from both ends. The first test renders the glyph of
 * each built-in sound and compares the pixels; the second starts from the SVG files in the
 * resources, asks whether some sound uses each one, and checks the drawing attributes in its text.
 */
#include "Icons.h"
#include "SoundGlyphs.h"
#include "library/BuiltInSounds.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The icons of the built-in sounds: each sound shows a picture of its own,
// and every glyph is drawn the way the app's other images are.
class TestSoundGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void everySoundHasAnIconOfItsOwn();
    void everyGlyphIsUsedAndDrawnInTheHouseStyle();
};

void TestSoundGlyphs::everySoundHasAnIconOfItsOwn()
{
    const QList<SoundData> rows = BuiltInSounds::preloadedSoundsData(QDateTime::currentDateTimeUtc());
    // From the hash of the rendered pixels to the first sound that showed them, so that the
    // message can name both sounds.
    QHash<QByteArray, QString> soundByImage;
    for (const SoundData &row : rows) {
        const QString glyph = SoundGlyphs::glyphFor(row.id);
        QVERIFY2(!glyph.isEmpty(), qPrintable(row.name + u" has no glyph"_s));
        const QImage icon = Icons::render(glyph);
        QVERIFY2(!icon.isNull(), qPrintable(row.name + u": glyph "_s + glyph + u" does not load"_s));
        QCOMPARE(icon.size(), QSize(Icons::size, Icons::size));
        // Compared as drawn, so two files with the same drawing count as one.
        const QByteArray image = QCryptographicHash::hash(QByteArrayView(icon.constBits(), icon.sizeInBytes()),
                                                          QCryptographicHash::Sha256);
        QVERIFY2(!soundByImage.contains(image),
                 qPrintable(row.name + u" shows the same icon as "_s + soundByImage.value(image)));
        soundByImage.insert(image, row.name);
    }
}

void TestSoundGlyphs::everyGlyphIsUsedAndDrawnInTheHouseStyle()
{
    QSet<QString> used;
    for (const SoundData &row : BuiltInSounds::preloadedSoundsData(QDateTime::currentDateTimeUtc()))
        used.insert(SoundGlyphs::glyphFor(row.id));

    const QDir folder(u":/glyphs"_s);
    const QStringList files = folder.entryList({u"*.svg"_s}, QDir::Files);
    // With no files the loop below would check nothing and still pass.
    QVERIFY(!files.isEmpty());
    static const QRegularExpression strokeWidth(uR"re(stroke-width="([^"]*)")re"_s);
    // Matches only values that begin with #, so fill="none" is passed over. The group for the
    // attribute name does not capture, which leaves the colour as capture 1.
    static const QRegularExpression colour(uR"re((?:fill|stroke)="(#[^"]*)")re"_s);
    for (const QString &name : files) {
        // Drops the four characters of ".svg", leaving the name that glyphFor returns: "rain.svg"
        // becomes "rain".
        const QString glyph = name.chopped(4);
        QVERIFY2(used.contains(glyph), qPrintable(name + u" is drawn by no sound"_s));
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY2(svg.contains(uR"(viewBox="0 0 24 24")"_s), qPrintable(name + u" is not on the 24-unit grid"_s));
        // The width is compared as text, so "1.80" would fail. A file without the attribute has no
        // matches here.
        for (const QRegularExpressionMatch &match : strokeWidth.globalMatch(svg))
            QVERIFY2(match.captured(1) == u"1.8"_s, qPrintable(name + u" has stroke width "_s + match.captured(1)));
        for (const QRegularExpressionMatch &match : colour.globalMatch(svg))
            QVERIFY2(match.captured(1) == u"#000"_s, qPrintable(name + u" uses the colour "_s + match.captured(1)));
        QVERIFY2(svg.contains(uR"(stroke-linecap="round")"_s), qPrintable(name + u" has no round caps"_s));
    }
}

QTEST_GUILESS_MAIN(TestSoundGlyphs)
#include "tst_soundglyphs.moc"
