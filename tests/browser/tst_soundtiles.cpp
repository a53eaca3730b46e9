/*
 * Tests the tile's rules as functions of time, numbers or images, so no window is needed and most
 * expected values can be worked out by hand. Data rows feed the hearts, the percentage text, the
 * glow, the event properties and the age limit for new sounds. The swing gets its clock as a
 * function: two tests set the time themselves, and one lets the frames drive it. Tests that need
 * sounds take them from the engine fixture, and the last gives one tile state two sounds in turn.
 */
#include "EngineFixture.h"

#include "browser/DownloadPercentage.h"
#include "browser/FavoritedAnimationState.h"
#include "browser/ShadowImage.h"
#include "browser/SoundAnalytics.h"
#include "browser/SoundTileState.h"
#include "browser/SwingMotion.h"
#include "components/EaseInOut.h"
#include "library/Sound.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

// Lets a test's data column carry a HeartPose; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(HeartPose)

// The tiles' rules that hold without a window: the eased curve, the hearts
// and the badge as functions of time, the ring's text, the glow's reach, the swing on an
// injected clock, the events' property forms and the tile state's reset.
class TestSoundTiles : public QObject
{
    Q_OBJECT

private slots:
    void easeInOutIsTheCubicBezierCurve();
    void heartsFollowTheirSteps_data();
    void heartsFollowTheirSteps();
    void badgeGrowsFromThreeAndAHalfSeconds();
    void percentagePrintsLikeC_data();
    void percentagePrintsLikeC();
    void glowEndsAtItsReach_data();
    void glowEndsAtItsReach();
    void swingStartsAndSettles();
    void swingStartsAtOnceOnAppear();
    void swingFollowsTheFramesOnlyWhileMovingAndSeen();
    void soundProperties_data();
    void soundProperties();
    void newness_data();
    void newness();
    void downloadProgress();
    void anotherSoundStartsAfresh();
};

void TestSoundTiles::easeInOutIsTheCubicBezierCurve()
{
    // Times outside 0 to 1 are held at the ends, so a caller may pass one from before the start or
    // after the end.
    QCOMPARE(easeInOut(-1), 0.0);
    QCOMPARE(easeInOut(0), 0.0);
    QCOMPARE(easeInOut(1), 1.0);
    QCOMPARE(easeInOut(2), 1.0);
    QVERIFY(std::abs(easeInOut(0.5) - 0.5) < 1e-9);
    // The curve is point-symmetric about its middle.
    QVERIFY(std::abs(easeInOut(0.2) + easeInOut(0.8) - 1) < 1e-9);
    // Reference values of (0.42, 0, 0.58, 1), where a quadratic ease-in-out
    // gives 0.08 and 0.5 at a quarter and a half.
    QVERIFY(std::abs(easeInOut(0.25) - 0.129162) < 1e-5);
    // A quadratic ease, 2t², would give 0.02 here, about 0.0003 away, so the tolerance of 1e-5
    // tells the two curves apart.
    QVERIFY(std::abs(easeInOut(0.1) - 0.019722) < 1e-5);
}

void TestSoundTiles::heartsFollowTheirSteps_data()
{
    QTest::addColumn<int>("heart");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<HeartPose>("pose");

    for (int heart = 1; heart <= 3; ++heart)
        QTest::addRow("heart %d at 0 s", heart) << heart << 0.0 << HeartPose{0, 0, 0, -4};
    // Steps 1 and 4 half done, steps 2 and 3 just beginning.
    QTest::newRow("heart 1 at 1 s") << 1 << 1.0 << HeartPose{-2.5, -10, 0.5, 3};
    // Heart 2 starts 0.4 s later: at 1.4 s it is where heart 1 is at 1 s on its own path.
    QTest::newRow("heart 2 at 1.4 s") << 2 << 1.4 << HeartPose{-5, -10, 0.5, -7};
    QTest::newRow("heart 3 before its start") << 3 << 1.4 << HeartPose{0, 0, 0, -4};
    QTest::newRow("heart 1 at 5 s") << 1 << 5.0 << HeartPose{-5, -70, 0, -10};
    QTest::newRow("heart 2 at 5 s") << 2 << 5.0 << HeartPose{-5, -70, 0, 10};
    QTest::newRow("heart 3 at 5 s") << 3 << 5.0 << HeartPose{-10, -70, 0, 10};
    // The same pose as at 5 s: a heart stays where its last step left it.
    QTest::newRow("heart 3 long after") << 3 << 60.0 << HeartPose{-10, -70, 0, 10};
}

void TestSoundTiles::heartsFollowTheirSteps()
{
    QFETCH(int, heart);
    QFETCH(double, seconds);
    QFETCH(HeartPose, pose);
    const HeartPose shown = FavoritedAnimationState::heartPose(heart, seconds);
    // An absolute tolerance, because many expected values are 0. QCOMPARE allows doubles a
    // difference relative to the smaller one, which next to 0 leaves no room for rounding.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    QVERIFY2(near(shown.x, pose.x) && near(shown.y, pose.y) && near(shown.opacity, pose.opacity)
                 && near(shown.rotation, pose.rotation),
             qPrintable(QStringLiteral("(%1, %2) opacity %3 rotation %4")
                            .arg(shown.x)
                            .arg(shown.y)
                            .arg(shown.opacity)
                            .arg(shown.rotation)));
}

void TestSoundTiles::badgeGrowsFromThreeAndAHalfSeconds()
{
    // The scale goes from 0 to 1 between 3.5 and 4.5 s, so 4.0 is the middle and gives 0.5 on a
    // straight line as well as on a curve symmetric about its middle.
    QCOMPARE(FavoritedAnimationState::badgeScale(0), 0.0);
    QCOMPARE(FavoritedAnimationState::badgeScale(3.5), 0.0);
    QVERIFY(std::abs(FavoritedAnimationState::badgeScale(4.0) - 0.5) < 1e-9);
    QCOMPARE(FavoritedAnimationState::badgeScale(4.5), 1.0);
    QCOMPARE(FavoritedAnimationState::badgeScale(10), 1.0);
    // The visible hearts are gone by 4.5 s; only the badge remains.
    for (int heart = 1; heart <= 3; ++heart)
        QCOMPARE(FavoritedAnimationState::heartPose(heart, 4.5).opacity, 0.0);
}

void TestSoundTiles::percentagePrintsLikeC_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << 0.0 << "0%";
    QTest::newRow("half") << 0.5 << "50%";
    QTest::newRow("full") << 1.0 << "100%";
    QTest::newRow("beyond full") << 1.2 << "120%";
    // 0.125 is exact in binary, so this is a true tie at 12.5 and goes to the even 12, where
    // rounding halves up would print 13.
    QTest::newRow("a half rounds to even") << 0.125 << "12%";
    QTest::newRow("just above a half") << 0.135 << "14%";
    QTest::newRow("some") << 0.4213 << "42%";
}

void TestSoundTiles::percentagePrintsLikeC()
{
    QFETCH(double, progress);
    QFETCH(QString, text);
    QCOMPARE(downloadPercentageText(progress), text);
}

void TestSoundTiles::glowEndsAtItsReach_data()
{
    QTest::addColumn<double>("radius");
    QTest::newRow("a tile's glow") << 10.0;
    QTest::newRow("the least blur") << 1.0;
    QTest::newRow("an odd radius") << 5.0;
}

// The glow's item is its square grown by the reach, as a moving glow
// repaints its item: grown further, the glow is the same and clear around.
void TestSoundTiles::glowEndsAtItsReach()
{
    QFETCH(double, radius);
    const auto glowWithPadding = [radius](int padding) {
        constexpr int square = 20;
        QImage shape(square + 2 * padding, square + 2 * padding, QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // shadowImage() reads the shape.
        QPainter(&shape).fillRect(padding, padding, square, square, Qt::black);
        return shadowImage(shape, radius, Qt::white);
    };
    const int reach = shadowReach(radius);
    constexpr int more = 4;
    const QImage atReach = glowWithPadding(reach);
    const QImage wider = glowWithPadding(reach + more);
    // The wider image has 4 more pixels on each side, so cutting it from (4, 4) to the smaller
    // size lays both squares over each other. A reach too short would leave tint outside that cut,
    // which the count below finds.
    QCOMPARE(wider.copy(more, more, atReach.width(), atReach.height()), atReach);
    const QRect inner(more, more, atReach.width(), atReach.height());
    int tinted = 0;
    for (int y = 0; y < wider.height(); ++y)
        for (int x = 0; x < wider.width(); ++x)
            tinted += !inner.contains(x, y) && qAlpha(wider.pixel(x, y)) != 0;
    QCOMPARE(tinted, 0);
}

void TestSoundTiles::swingStartsAndSettles()
{
    // The swing reads this variable by reference, so setting it moves the time for update() and
    // tick(). angleAt() is given its time, which lets angles ahead be checked while the clock
    // stands still.
    double now = 100;
    SwingMotion swing([&] { return now; });
    QSignalSpy swinging(&swing, &SwingMotion::isSwingingChanged);
    QVERIFY(!swing.isMoving());

    // Selected while playing: from rest towards -5, then side to side.
    swing.update(true);
    QVERIFY(swing.isSwinging());
    QCOMPARE(swinging.count(), 1);
    QCOMPARE(swing.angleAt(100), 0.0);
    // The first leg takes 1.5 s from 0 to -5, so 0.75 s is half of it. Later legs take the same
    // 1.5 s for the whole way between -5 and 5.
    QVERIFY(std::abs(swing.angleAt(100.75) + 2.5) < 1e-9);
    QCOMPARE(swing.angleAt(101.5), -5.0);
    QCOMPARE(swing.angleAt(103.0), 5.0);
    QCOMPARE(swing.angleAt(104.5), -5.0);
    // The same state again changes nothing.
    swing.update(true);
    QCOMPARE(swinging.count(), 1);
    QCOMPARE(swing.angleAt(103.0), 5.0);

    // Paused at +5: back to 0 over 1.5 s, then at rest.
    now = 103.0;
    swing.update(false);
    QVERIFY(!swing.isSwinging());
    QVERIFY(swing.isMoving());
    QCOMPARE(swing.angleAt(103.0), 5.0);
    QVERIFY(std::abs(swing.angleAt(103.75) - 2.5) < 1e-9);
    // 1.5 s after the pause, the end of the settling; tick() takes this time up and brings the
    // swing to rest.
    now = 104.5;
    swing.tick();
    QVERIFY(!swing.isMoving());
    QCOMPARE(swing.angle(), 0.0);

    // Stopped halfway through a leg, it settles from where it was.
    swing.update(true);
    // The second start was at 104.5, so this is 0.75 s into the first leg, at -2.5. Settling takes
    // its full 1.5 s from this smaller angle too and ends at 106.75.
    now = 105.25;
    swing.update(false);
    QVERIFY(std::abs(swing.angleAt(105.25) + 2.5) < 1e-9);
    QCOMPARE(swing.angleAt(106.75), 0.0);
}

void TestSoundTiles::swingStartsAtOnceOnAppear()
{
    double now = 10;
    SwingMotion swing([&] { return now; });
    swing.appear(false);
    QVERIFY(!swing.isMoving());
    swing.appear(true);
    QVERIFY(swing.isSwinging());
    // Unlike update(true), appear(true) has no leg from rest: it begins at -5 and reaches 5 after
    // 1.5 s. At 10.75, halfway, the angle passes 0.
    QCOMPARE(swing.angle(), -5.0);
    QCOMPARE(swing.angleAt(11.5), 5.0);
    QCOMPARE(swing.angleAt(13.0), -5.0);
    now = 10.75;
    swing.tick();
    QVERIFY(std::abs(swing.angle()) < 1e-9);
}

void TestSoundTiles::swingFollowsTheFramesOnlyWhileMovingAndSeen()
{
    double now = 0;
    // Each look at the clock is a twentieth of a second later.
    SwingMotion swing([&] { return now += 0.05; });
    QSignalSpy angles(&swing, &SwingMotion::angleChanged);

    // The frames run only for a swing that is both moving and seen; the steps below take away one
    // of the two at a time.
    swing.setIsSeen(true);
    QVERIFY(!swing.isTicking());
    swing.appear(true);
    QVERIFY(swing.isTicking());
    // Nobody calls tick(): the frames move it.
    QVERIFY(angles.wait());

    swing.setIsSeen(false);
    QVERIFY(!swing.isTicking());
    swing.setIsSeen(true);
    QVERIFY(swing.isTicking());

    // Settling still moves; at rest the frames stop.
    swing.update(false);
    QVERIFY(swing.isTicking());
    // Each read of the clock adds 0.05 s, so the 1.5 s of settling pass in some thirty reads,
    // however fast the frames come.
    QTRY_VERIFY(!swing.isMoving());
    QVERIFY(!swing.isTicking());
}

void TestSoundTiles::soundProperties_data()
{
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<std::optional<QString>>("type");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("shownType");
    QTest::newRow("brainwave") << std::optional<QString>(u"deep focus"_qs) << std::optional<QString>(u"brainwave"_qs)
                               << "deep focus"
                               << "Brainwave";
    QTest::newRow("music") << std::optional<QString>(u"Piano"_qs) << std::optional<QString>(u"music"_qs) << "Piano"
                           << "Music";
    // The type is matched with its case: "music" shows as Music, but "Music" is not known and
    // falls back to Sound, as a missing type does.
    QTest::newRow("other type") << std::optional<QString>(u"Rain"_qs) << std::optional<QString>(u"Music"_qs) << "Rain"
                                << "Sound";
    QTest::newRow("no name, no type") << std::optional<QString>() << std::optional<QString>() << "☽"
                                      << "Sound";
}

void TestSoundTiles::soundProperties()
{
    QFETCH(std::optional<QString>, name);
    QFETCH(std::optional<QString>, type);
    QFETCH(QString, shownName);
    QFETCH(QString, shownType);
    EngineFixture fixture;
    Sound *sound = fixture.addSoundWithoutFile(u"rain"_qs, type);
    sound->setName(name);
    const QVariantMap properties = SoundAnalytics::soundProperties(*sound);
    // The map gives its keys sorted, hence the alphabetical list. All four are there even while no
    // categories or tags are set.
    QCOMPARE(properties.keys(), (QStringList{"Categories", "Name", "Tags", "Type"}));
    QCOMPARE(properties.value("Name").toString(), shownName);
    QCOMPARE(properties.value("Type").toString(), shownType);
    QCOMPARE(properties.value("Categories").toStringList(), QStringList());
    sound->setCategories(QStringList{"Nature", "water"});
    sound->setTags(QStringList{"new"});
    QCOMPARE(SoundAnalytics::soundProperties(*sound).value("Categories").toStringList(),
             (QStringList{"Nature", "water"}));
    QCOMPARE(SoundAnalytics::soundProperties(*sound).value("Tags").toStringList(), QStringList{"new"});
}

void TestSoundTiles::newness_data()
{
    QTest::addColumn<double>("created");
    QTest::addColumn<QVariant>("lastUpdate");
    QTest::addColumn<bool>("isNew");
    const double update = 1'700'000'000;
    QTest::newRow("no update stored") << update << QVariant() << false;
    // 604800 s is seven days of 86400 s. That limit itself still counts as new, and one second
    // more does not. A creation time of 0 lies far before it.
    QTest::newRow("seven days before") << update - 604800 << QVariant(update) << true;
    QTest::newRow("a second more") << update - 604801 << QVariant(update) << false;
    QTest::newRow("after the update") << update + 60 << QVariant(update) << true;
    QTest::newRow("no creation date") << 0.0 << QVariant(update) << false;
}

void TestSoundTiles::newness()
{
    QFETCH(double, created);
    QFETCH(QVariant, lastUpdate);
    QFETCH(bool, isNew);
    QCOMPARE(SoundTileState::isRecentlyAdded(created, lastUpdate), isNew);
}

void TestSoundTiles::downloadProgress()
{
    SoundTileState behavior;
    behavior.updateDownloadProgress(25, 100);
    QCOMPARE(behavior.audioDownloadProgress(), 0.25);
    behavior.updateDownloadProgress(50, 0);
    QCOMPARE(behavior.audioDownloadProgress(), 0.0);
    // Puts 0.25 in first, so the 0 that follows a total of -1 is seen to replace it and is no
    // leftover from the step before.
    behavior.updateDownloadProgress(10, 40);
    behavior.updateDownloadProgress(10, -1);
    QCOMPARE(behavior.audioDownloadProgress(), 0.0);
    // The setter keeps what it is given, NaN included. isnan() does the check because NaN is not
    // equal to itself.
    behavior.setAudioDownloadProgress(std::numeric_limits<double>::quiet_NaN());
    QVERIFY(std::isnan(behavior.audioDownloadProgress()));
}

void TestSoundTiles::anotherSoundStartsAfresh()
{
    EngineFixture fixture;
    Sound *rain = fixture.addSound(u"rain"_qs, u"sound"_qs);
    Sound *wind = fixture.addSound(u"wind"_qs, u"sound"_qs, 1);
    // Locals end in reverse order: the tile state before the engine it was given, and the engine
    // before the fixture that made it.
    std::unique_ptr<MixerEngine> engine = fixture.makeEngine();
    toggleAndWait(*engine, rain, 0.5f);
    rain->setIsFavorite(true);

    SoundTileState behavior;
    behavior.setMixerEngine(engine.get());
    behavior.setSound(rain);
    behavior.handleAppear();
    // Set to true, and the progress to 0.75, so that the false and 0 expected for wind can only
    // come from the change of sound.
    behavior.setIsShowingFavoritedAnimation(true);
    behavior.updateDownloadProgress(3, 4);
    QVERIFY(behavior.isSelected());
    QCOMPARE(behavior.shownName(), u"Rain"_qs);

    // A reused delegate: none of rain's state shows on wind.
    behavior.setSound(wind);
    QVERIFY(!behavior.isSelected());
    QVERIFY(!behavior.isShowingFavoritedAnimation());
    QVERIFY(!behavior.isShowingFavoritedIndication());
    QCOMPARE(behavior.audioDownloadProgress(), 0.0);
    QCOMPARE(behavior.shownName(), u"Wind"_qs);
}

QTEST_GUILESS_MAIN(TestSoundTiles)
#include "tst_soundtiles.moc"
