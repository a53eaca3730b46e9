/*
 * Checks the components' plain functions: texts for sizes, times and names, rounded shapes, slider
 * and wheel steps, scrolling and arrow focus. Most tests are driven by a table: the slot ending in
 * _data fills named rows, and the slot it belongs to runs once for each row and fetches the
 * columns by name, so names and types must agree on both sides. The class has no fields, and the
 * one test that changes process-wide locales puts them back. Another reads the packaged animation
 * files from disk.
 */
#include "components/ArrowFocus.h"
#include "components/ByteCountFormat.h"
#include "components/CatalogueTextRules.h"
#include "components/KeySteps.h"
#include "components/NamedColor.h"
#include "components/RectCorner.h"
#include "components/ScrollIntoView.h"
#include "components/ShortTimeFormat.h"
#include "components/SliderMapping.h"
#include "components/TextLength.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>

// Each slot builds what it needs, so a test can be run alone or moved without affecting the
// others.
class TestComponentLogic : public QObject
{
    Q_OBJECT

private slots:
    void formatByteCount_data();
    void formatByteCount();
    void shortTimeHasNoSeconds_data();
    void shortTimeHasNoSeconds();
    void cornerUnion_data();
    void cornerUnion();
    void roundedCornerPathRoundsOnlyTheChosenCorners_data();
    void roundedCornerPathRoundsOnlyTheChosenCorners();
    void sliderValue_data();
    void sliderValue();
    void characterCounts_data();
    void characterCounts();
    void capitalizedWords_data();
    void capitalizedWords();
    void paletteHasEveryColour();
    void animationFilesUseTheKeyframeFormThePlayerReads_data();
    void animationFilesUseTheKeyframeFormThePlayerReads();
    void keyStepsOfASlider_data();
    void keyStepsOfASlider();
    void keyStepsOfAWheel_data();
    void keyStepsOfAWheel();
    void revealMovesAsLittleAsItCan_data();
    void revealMovesAsLittleAsItCan();
    void arrowsPreferTheControlInLine();
};

// Units step at powers of 1000. Counts below 1000 stay whole, larger ones get two decimals, and GB
// is the largest unit, so 5'000'000'000'000 reads 5000.00 GB.
void TestComponentLogic::formatByteCount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");

    // Two rules hide in these rows. The unit is chosen before rounding, so 999'999 gives 1000.00
    // KB and not 1.00 MB. Exact halves round to the even digit: 1.125 becomes 1.12 and 2.625
    // becomes 2.62, where rounding half up would give 1.13 and 2.63.
    const QList<std::pair<qint64, QString>> table{
        {-1, "-1 Bytes"},
        {0, "0 Bytes"},
        {999, "999 Bytes"},
        {1000, "1.00 KB"},
        {1125, "1.12 KB"},
        {1500, "1.50 KB"},
        {2625, "2.62 KB"},
        {999'999, "1000.00 KB"},
        {1'000'000, "1.00 MB"},
        {1'125'000, "1.12 MB"},
        {999'999'999, "1000.00 MB"},
        {1'250'000'000, "1.25 GB"},
        {5'000'000'000'000, "5000.00 GB"},
    };
    // Locales that write a decimal comma or group digits must not change the text.
    for (const QString locale : {"C", "de_DE", "fr_FR", "ar_EG"}) {
        // Every count runs under every locale, 13 times 4 rows, and the row name carries both so
        // that a failure tells which pair broke.
        for (const auto &[count, text] : table)
            QTest::addRow("%s %lld", qPrintable(locale), count) << locale << count << text;
    }
}

void TestComponentLogic::formatByteCount()
{
    QFETCH(QString, locale);
    QFETCH(qint64, count);
    QFETCH(QString, text);

    // Qt and the C library each keep a default locale of their own, and number formatting could go
    // through either, so both are changed. setlocale leaves the C one alone if the system doesn't
    // have the locale asked for.
    QLocale::setDefault(QLocale(locale));
    std::setlocale(LC_ALL, (locale + ".UTF-8").toUtf8().constData());
    // The leading :: is needed, as the test method of the same name hides the free function.
    const QString formatted = ::formatByteCount(count);
    // Both locales are put back before the comparison, because a failing QCOMPARE returns at once
    // and would leave them changed for the next row.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    QCOMPARE(formatted, text);
}

void TestComponentLogic::shortTimeHasNoSeconds_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("C, whose short style has seconds") << QLocale::c() << "22:05";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "10:05 PM";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "22:05";
}

void TestComponentLogic::shortTimeHasNoSeconds()
{
    QFETCH(QLocale, locale);
    // The 42 seconds must be cut and not rounded: 22:05:42 reads 22:05, never 22:06.
    QTEST(shortTimeText(QTime(22, 5, 42), locale), "text");
}

void TestComponentLogic::cornerUnion_data()
{
    QTest::addColumn<QList<RectCorners>>("sets");
    QTest::addColumn<RectCorners>("expected");

    // Nothing to join gives no corners at all.
    QTest::newRow("empty list") << QList<RectCorners>{} << RectCorners{};
    QTest::newRow("top corners") << QList<RectCorners>{RectCorner::topLeft, RectCorner::topRight}
                                 << (RectCorner::topLeft | RectCorner::topRight);
    QTest::newRow("all corners") << QList<RectCorners>{allCorners} << allCorners;
    // The expected value is wrapped in RectCorners because a value streamed into a row must have
    // exactly the type of its column.
    QTest::newRow("a corner twice") << QList<RectCorners>{RectCorner::bottomLeft, RectCorner::bottomLeft}
                                    << RectCorners(RectCorner::bottomLeft);
    QTest::newRow("overlapping sets") << QList<RectCorners>{RectCorner::topLeft | RectCorner::bottomLeft, allCorners}
                                      << allCorners;
}

void TestComponentLogic::cornerUnion()
{
    QFETCH(QList<RectCorners>, sets);
    QFETCH(RectCorners, expected);
    QCOMPARE(unionOf(sets), expected);
}

void TestComponentLogic::roundedCornerPathRoundsOnlyTheChosenCorners_data()
{
    QTest::addColumn<RectCorners>("corners");
    QTest::addColumn<qreal>("radius");

    QTest::newRow("none") << RectCorners{} << 20.0;
    QTest::newRow("top") << (RectCorner::topLeft | RectCorner::topRight) << 20.0;
    QTest::newRow("all") << allCorners << 20.0;
    QTest::newRow("diagonal") << (RectCorner::topLeft | RectCorner::bottomRight) << 20.0;
    // Half the height is 30, so a radius of 500 cannot be drawn as asked; the shape must still
    // fill the rectangle and keep its edge midpoints.
    QTest::newRow("radius beyond half the height") << allCorners << 500.0;
}

void TestComponentLogic::roundedCornerPathRoundsOnlyTheChosenCorners()
{
    QFETCH(RectCorners, corners);
    QFETCH(qreal, radius);

    const QRectF rect(0, 0, 200, 60);
    const QPainterPath path = roundedCornerPath(rect, radius, corners);
    // Each point lies 1 inside both edges of its corner. With a radius of 20 the arc's centre is
    // at (20, 20), about 26.9 from (1, 1), so a rounded corner leaves the point out and a square
    // one contains it.
    const QList<std::pair<RectCorner, QPointF>> cornerPoints{
        {RectCorner::topLeft, {1, 1}},
        {RectCorner::topRight, {199, 1}},
        {RectCorner::bottomLeft, {1, 59}},
        {RectCorner::bottomRight, {199, 59}},
    };
    for (const auto &[corner, point] : cornerPoints)
        QCOMPARE(path.contains(point), !corners.testFlag(corner));
    QVERIFY(path.contains(rect.center()));
    // The edges stay straight between the corners.
    QVERIFY(path.contains(QPointF(100, 1)));
    // Halfway down the left edge. Even with a radius of 30 this point is 29 from the arc's centre
    // and so still inside.
    QVERIFY(path.contains(QPointF(1, 30)));
    // The rounding may neither shrink the shape nor let it stick out of the rectangle.
    QCOMPARE(path.boundingRect(), rect);
}

// The position is mapped linearly from 0..width to lower..upper and held within those bounds, so a
// drag past either end gives that end.
void TestComponentLogic::sliderValue_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("width");
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("value");

    QTest::newRow("left end") << 0.0 << 200.0 << 0.f << 1.f << 0.f;
    QTest::newRow("middle") << 100.0 << 200.0 << 0.f << 1.f << 0.5f;
    QTest::newRow("right end") << 200.0 << 200.0 << 0.f << 1.f << 1.f;
    QTest::newRow("beyond the right end") << 260.0 << 200.0 << 0.f << 1.f << 1.f;
    QTest::newRow("beyond the left end") << -30.0 << 200.0 << 0.f << 1.f << 0.f;
    // 50 of 200 is a quarter of the way, and 0.2 + 0.25 * 0.8 is 0.4.
    QTest::newRow("other bounds") << 50.0 << 200.0 << 0.2f << 1.f << 0.4f;
    // A slider without a width would divide by zero. The result must still be a value in range:
    // the lower bound for x at 0, the upper one for x to the right.
    QTest::newRow("no width, no movement") << 0.0 << 0.0 << 0.f << 1.f << 0.f;
    QTest::newRow("no width, a touch to the right") << 10.0 << 0.0 << 0.f << 1.f << 1.f;
}

void TestComponentLogic::sliderValue()
{
    QFETCH(double, x);
    QFETCH(double, width);
    QFETCH(float, lower);
    QFETCH(float, upper);
    QFETCH(float, value);
    // QCOMPARE allows for tiny rounding differences between floats, which a value such as 0.4
    // needs.
    QCOMPARE(::sliderValue(x, width, lower, upper), value);
}

// Characters are counted as a reader sees them, not as UTF-16 units.
void TestComponentLogic::characterCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstThree");

    QTest::newRow("empty") << QString() << 0 << QString();
    QTest::newRow("plain") << QString("Rainfall") << 8 << QString("Rai");
    // Six UTF-16 units but four characters, as each accent belongs to the letter before it.
    QTest::newRow("combining accent") << QString::fromUtf8("e\u0301te\u0301s") << 4
                                      << QString::fromUtf8("e\u0301te\u0301");
    // The family is three emoji held together by joiners and counts as one character, so taking
    // the first three must keep it whole.
    QTest::newRow("emoji") << QString::fromUtf8("🌧️🌙👩‍👩‍👧x") << 4
                           << QString::fromUtf8("🌧️🌙👩‍👩‍👧");
    // A limit above the length gives back the whole text.
    QTest::newRow("shorter than three") << QString("ab") << 2 << QString("ab");
}

void TestComponentLogic::characterCounts()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, firstThree);
    QCOMPARE(characterCount(text), count);
    QCOMPARE(firstCharacters(text, 3), firstThree);
}

// The first letter of each word is raised and the rest lowered, so ASMR turns into Asmr. Blanks of
// any kind stay as they are. A hyphen starts a new word; an apostrophe or a leading digit doesn't,
// hence Rain's and 2nd.
void TestComponentLogic::capitalizedWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const auto row = [](const char *text, const char *shown) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(shown);
    };
    row("", "");
    row("deep sleep", "Deep Sleep");
    row("ASMR", "Asmr");
    row("white NOISE", "White Noise");
    row("  blanks\tand\nbreaks ", "  Blanks\tAnd\nBreaks ");
    row("lo-fi beats", "Lo-Fi Beats");
    row("rain – thunder", "Rain – Thunder");
    row("rain's 2nd hour", "Rain's 2nd Hour");
    row("☽", "☽");
    row("élan VITAL", "Élan Vital");
    // Title case differs from upper case here: the single letter ǆ becomes ǅ and not Ǆ.
    row("ǆungla", "ǅungla");
    // These letters take two UTF-16 units each, so code that changes one unit at a time would miss
    // them.
    row("𐐨𐐨", "𐐀𐐨");
    // A damaged name of megabytes shows its start, cut between characters.
    QTest::newRow("10 MB name") << QString(10'000'000, u'a') << u'A' + QString(shownTextLength - 1, u'a') + u'…';
    // The limit counts whole characters: each e with its accent is two UTF-16 units, yet
    // shownTextLength of them are kept before the ellipsis.
    QTest::newRow("cut between characters")
        << QString::fromUtf16(u"e\u0301").repeated(shownTextLength + 1)
        << QString::fromUtf16(u"E\u0301") + QString::fromUtf16(u"e\u0301").repeated(shownTextLength - 1) + u'…';
    // A text exactly at the limit is complete and gets no ellipsis.
    QTest::newRow("as long as shown") << QString(shownTextLength, u'b') << u'B' + QString(shownTextLength - 1, u'b');
}

void TestComponentLogic::capitalizedWords()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(capitalized(text), shown);
}

void TestComponentLogic::paletteHasEveryColour()
{
    // Walks the enum by number, so Mushroom and Rock have to stay its first and last names; a
    // colour added outside them would not be checked.
    for (int name = int(NamedColor::Mushroom); name <= int(NamedColor::Rock); ++name) {
        const QColor color = namedColor(NamedColor(name));
        QVERIFY2(color.isValid() && color.alpha() == 255, qPrintable(QString::number(name)));
    }
    // An always-dark app: light text on a dark background.
    QVERIFY(namedColor(NamedColor::Snow).lightnessF() > 0.9);
    QVERIFY(namedColor(NamedColor::Void).lightnessF() < 0.1);
}

void TestComponentLogic::animationFilesUseTheKeyframeFormThePlayerReads_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("MixPlayingLottie") << "MixPlayingLottie";
    QTest::newRow("CheckmarkLottie") << "CheckmarkLottie";
}

// The player reads only the older keyframe form: every segment carries its
// start and end values, and the last keyframe holds only its time.
void TestComponentLogic::animationFilesUseTheKeyframeFormThePlayerReads()
{
    QFETCH(QString, name);
    QFile file(QDir(LUNAVENDREL_PACKAGE_RESOURCES_DIR).filePath(name + ".json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);

    int animatedValues = 0;
    // Walks the whole JSON tree. It is a std::function because the lambda calls itself. A failed
    // check inside returns only from the current call, but the test still counts as failed.
    const std::function<void(const QJsonValue &)> visit = [&](const QJsonValue &value) {
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray())
                visit(item);
            return;
        }
        if (!value.isObject())
            return;
        const QJsonObject object = value.toObject();
        // The value counts as animated only with "a" equal to 1 and a list in "k". Where "a" holds
        // an object, toInt() gives 0 and the value is passed over.
        if (object.value("a").toInt() == 1 && object.value("k").isArray()) {
            ++animatedValues;
            const QJsonArray keyframes = object.value("k").toArray();
            // The smallest animation is one segment plus the closing keyframe.
            QVERIFY(keyframes.size() >= 2);
            // Starts below zero so that a first keyframe at time 0 passes. Times must then rise
            // strictly: 0, 10, 10 fails at the third.
            double previousTime = -1;
            for (qsizetype i = 0; i < keyframes.size(); ++i) {
                const QJsonObject keyframe = keyframes.at(i).toObject();
                QVERIFY(keyframe.value("t").toDouble() > previousTime);
                previousTime = keyframe.value("t").toDouble();
                if (i + 1 < keyframes.size())
                    QVERIFY(keyframe.contains("s") && keyframe.contains("e"));
                else
                    QCOMPARE(keyframe.keys(), QStringList{"t"});
            }
        }
        // Children are visited even below an animated value, so nested ones are checked as well.
        for (const QJsonValue &child : object)
            visit(child);
    };
    visit(document.object());
    // Without this, a file in which the walk recognised nothing would pass.
    QVERIFY(animatedValues > 0);
    // A missing key reads as 0, so a file lacking both fails here, as 0 is not above 0.
    QVERIFY(document.object().value("op").toDouble() > document.object().value("ip").toDouble());
}

// Arrows move by 0.05 and page keys by 0.25, Right and Up raising the value. Steps past an end
// stop there: 0.98 + 0.05 gives 1, and 0.1 - 0.25 gives 0.
void TestComponentLogic::keyStepsOfASlider_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("expected");

    // A volume slider from 0 to 1.
    QTest::newRow("right") << 0.5 << int(Qt::Key_Right) << 0.55;
    QTest::newRow("up") << 0.5 << int(Qt::Key_Up) << 0.55;
    QTest::newRow("left") << 0.5 << int(Qt::Key_Left) << 0.45;
    QTest::newRow("down") << 0.5 << int(Qt::Key_Down) << 0.45;
    QTest::newRow("page up") << 0.5 << int(Qt::Key_PageUp) << 0.75;
    QTest::newRow("page down") << 0.5 << int(Qt::Key_PageDown) << 0.25;
    QTest::newRow("home") << 0.5 << int(Qt::Key_Home) << 0.0;
    QTest::newRow("end") << 0.5 << int(Qt::Key_End) << 1.0;
    QTest::newRow("stops at the top") << 0.98 << int(Qt::Key_Right) << 1.0;
    QTest::newRow("stops at the bottom") << 0.1 << int(Qt::Key_PageDown) << 0.0;
}

void TestComponentLogic::keyStepsOfASlider()
{
    QFETCH(double, value);
    QFETCH(int, key);
    QFETCH(double, expected);
    QCOMPARE(KeySteps::sliderValue(value, 0, 1, key), expected);
    // A key that isn't a step gives NaN, since any ordinary number could be a slider value. NaN
    // doesn't equal itself, so it needs isnan.
    QVERIFY(std::isnan(KeySteps::sliderValue(value, 0, 1, Qt::Key_Space)));
}

// Page keys move five rows. With wrapping, 57 + 5 is 62, which comes round to row 2; without it
// the wheel stops at 59.
void TestComponentLogic::keyStepsOfAWheel_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // The 60 rows of a minute wheel. Up goes to the next number, as on a
    // spin button.
    QTest::newRow("up") << 10 << true << int(Qt::Key_Up) << 11;
    QTest::newRow("down") << 10 << true << int(Qt::Key_Down) << 9;
    QTest::newRow("page up") << 10 << true << int(Qt::Key_PageUp) << 15;
    QTest::newRow("page down") << 10 << true << int(Qt::Key_PageDown) << 5;
    QTest::newRow("home") << 10 << true << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 10 << true << int(Qt::Key_End) << 59;
    QTest::newRow("round past the first") << 0 << true << int(Qt::Key_Down) << 59;
    QTest::newRow("round past the last") << 57 << true << int(Qt::Key_PageUp) << 2;
    QTest::newRow("stops at the first") << 0 << false << int(Qt::Key_Down) << 0;
    QTest::newRow("stops at the last") << 57 << false << int(Qt::Key_PageUp) << 59;
    // Rows start at 0, so -1 is free to mean that the key doesn't move the wheel.
    QTest::newRow("not a step") << 10 << true << int(Qt::Key_Left) << -1;
}

void TestComponentLogic::keyStepsOfAWheel()
{
    QFETCH(int, row);
    QFETCH(bool, wraps);
    QFETCH(int, key);
    QFETCH(int, expected);
    QCOMPARE(KeySteps::wheelRow(row, 60, wraps, key), expected);
}

// The view covers 100 to 300. An item at 400 to 450 needs its end at the lower edge, so the view
// starts at 450 - 200 = 250. One at 20 to 60 needs its start at the upper edge, so the view starts
// at 20.
void TestComponentLogic::revealMovesAsLittleAsItCan_data()
{
    QTest::addColumn<double>("itemStart");
    QTest::addColumn<double>("itemEnd");
    QTest::addColumn<double>("expected");

    // A view 200 long at 100, over content that scrolls from 0 to 800.
    QTest::newRow("shown stays") << 150.0 << 250.0 << 100.0;
    QTest::newRow("below comes up to the bottom edge") << 400.0 << 450.0 << 250.0;
    QTest::newRow("above comes down to the top edge") << 20.0 << 60.0 << 20.0;
    // The item is 450 long and can't fit into 200, so its start wins over its end.
    QTest::newRow("longer than the view shows its start") << 150.0 << 600.0 << 150.0;
    // 1040 - 200 would be 840, which is beyond the last scroll position.
    QTest::newRow("past the end stops at the end") << 990.0 << 1040.0 << 800.0;
    QTest::newRow("before the start stops at the start") << -40.0 << -10.0 << 0.0;
}

void TestComponentLogic::revealMovesAsLittleAsItCan()
{
    QFETCH(double, itemStart);
    QFETCH(double, itemEnd);
    QFETCH(double, expected);
    QCOMPARE(ScrollIntoView::revealedStart(100, 200, itemStart, itemEnd, 0, 800), expected);
}

// A lower score is the better candidate, and a negative one rules the control out. The offset runs
// from the focused control, with y growing downwards. The control at (60, 40) is only about 72
// away in a straight line, yet the one 100 away in line must win, so sideways distance weighs
// more.
void TestComponentLogic::arrowsPreferTheControlInLine()
{
    // Right of the focused control: one in line 100 away, one 60 away but 40 lower.
    QVERIFY(ArrowFocus::score({100, 0}, Qt::Key_Right) < ArrowFocus::score({60, 40}, Qt::Key_Right));
    // A control on the side away from the arrow is no candidate.
    QVERIFY(ArrowFocus::score({-100, 0}, Qt::Key_Right) < 0);
    // No offset means no direction, which also keeps focus from moving to the control that has it.
    QVERIFY(ArrowFocus::score({0, 0}, Qt::Key_Down) < 0);
    QVERIFY(ArrowFocus::score({0, 50}, Qt::Key_Down) >= 0);
    QVERIFY(ArrowFocus::score({0, -50}, Qt::Key_Up) >= 0);
    // Keys other than the arrows never find a target.
    QVERIFY(ArrowFocus::score({100, 0}, Qt::Key_Space) < 0);
}

// Paths, colours and texts work without a window system, so no GUI application is created.
QTEST_GUILESS_MAIN(TestComponentLogic)
#include "tst_componentlogic.moc"
