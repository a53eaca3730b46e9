/*
 * Tests the mixer engine through toggles, removals, pauses and vanishing records, checking the
 * selection, the counts per kind, the attached nodes and the rendered samples against each other.
 * Each test makes its own EngineFixture and then an engine from it. A toggle returns before its
 * file is decoded, so a test either waits through toggleAndWait or deliberately acts while sounds
 * are still loading. The fixture is declared before the engine, so the engine is destroyed first,
 * while its store and data root still exist.
 */
#include "EngineFixture.h"

#include "engine/SoundSelection.h"
#include "platform/console/Console.h"
#include "platform/device/Haptics.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/ObjectContext.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

bool isSilent(const std::vector<float> &samples)
{
    // Compares with exact zero, and an empty vector counts as silent.
    return std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0.0f; });
}

// In mix order, which the tests rely on to see where a replacement lands.
QStringList selectedIDs(const MixerEngine &engine)
{
    QStringList ids;
    for (const auto &selected : engine.selectedSounds())
        ids.append(selected.sound->safeID());
    return ids;
}

QStringList rowIDs(const SelectedSoundsModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row).data(SelectedSoundsModel::SoundRole).value<Sound *>()->safeID());
    return ids;
}

} // namespace

class TestMixerEngine : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyAndPlaying();
    void aSoundJoinsOnceItsBufferIsWhole();
    void tapsBeforeTheDecodeEnds_data();
    void tapsBeforeTheDecodeEnds();
    void recordGoneOnTheWayJoinsNothing();
    void engineGoesWithDecodesInFlight();
    void toggleRemovesThenAddsAnew();
    void eleventhSoundIsRefused_data();
    void eleventhSoundIsRefused();
    void musicAndBrainwaveReplaceTheirKind_data();
    void musicAndBrainwaveReplaceTheirKind();
    void fullMixPlaysTheWeightedSum();
    void unrecognisedTypesCountAsSound_data();
    void unrecognisedTypesCountAsSound();
    void failedAddKeepsTheReplacedSoundRemoved_data();
    void failedAddKeepsTheReplacedSoundRemoved();
    void startFailureDetachesTheNewNode();
    void pauseFreezesTheMixAndAddingResumesIt();
    void removingTheLastSoundKeepsIsPlaying_data();
    void removingTheLastSoundKeepsIsPlaying();
    void everyAssignmentOfIsPlayingUpdatesPlayback();
    void removingAnUnselectedSoundDoesNothing();
    void selectionUpdatedFollowsTheCounts();
    void recordThatGoesAwayLeavesTheMix();
    void selectionModelMirrorsTheMix();
};

void TestMixerEngine::startsEmptyAndPlaying()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    // The flag says what is wanted, not what is running: the audio engine below stays stopped
    // until a sound joins or the flag is assigned.
    QVERIFY(engine->isPlaying());
    QVERIFY(engine->selectedSounds().empty());
    QCOMPARE(engine->soundTypeCountMap(), (QVariantMap{{"sound", 0}, {"music", 0}, {"brainwave", 0}}));
    QCOMPARE(engine->selectedFilter(), QStringLiteral("all"));
    QCOMPARE(engine->mixer()->outputVolume(), 1.0f);
    QVERIFY(!engine->engine().isRunning());
    QCOMPARE(engine->engine().attachedNodeCount(), 0);
    QVERIFY(!engine->timer()->isActive());
    QCOMPARE(engine->timeLeftInSeconds(), 0.0);
}

// The tap returns before the file is decoded: the sound shows as selected at
// once and joins the mix, playing, when its buffer is whole.
void TestMixerEngine::aSoundJoinsOnceItsBufferIsWhole()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    Sound *rain = fixture.addSound("rain", "sound");
    SoundSelection tile;
    tile.setMixerEngine(engine.get());
    tile.setSound(rain);
    QSignalSpy joined(engine.get(), &MixerEngine::selectionUpdated);

    engine->toggleSound(rain, 0.5f);
    QVERIFY(tile.isSelected());
    QVERIFY(engine->isLoadingSounds());
    // No event loop has run since the tap, so the mix has to be unchanged however quickly the file
    // was decoded.
    QVERIFY(engine->selectedSounds().empty());
    QCOMPARE(engine->engine().attachedNodeCount(), 0);
    QCOMPARE(joined.count(), 0);

    QVERIFY(waitForLoadedSounds(*engine));
    QCOMPARE(selectedIDs(*engine), QStringList{"rain"});
    QCOMPARE(joined.count(), 1);
    QVERIFY(tile.isSelected());
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 1);
    // Nothing was rendered before this, so the sound is still at its first frame, which is where
    // expectedMix starts counting.
    QCOMPARE(fixture.output()->render(500), fixture.expectedMix(*engine, 500));
}

// Taps that follow each other before any decode has come back, as on a mix
// of twelve: what joins is what the same taps give one at a time, in the order
// tapped, whatever decode ends first.
void TestMixerEngine::tapsBeforeTheDecodeEnds_data()
{
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QStringList>("joined");
    QTest::addColumn<bool>("isRefused");
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven.append(QStringLiteral("s%1").arg(i));
    // The second tap cancels a sound that is still loading; its decode must not bring it back
    // afterwards.
    QTest::newRow("a second tap takes it back") << QStringList{"rain", "rain"} << QStringList{} << false;
    QTest::newRow("and a third adds it again") << QStringList{"rain", "rain", "rain"} << QStringList{"rain"} << false;
    QTest::newRow("the longer file first") << QStringList{"long", "rain"} << QStringList{"long", "rain"} << false;
    // The piano is dropped when the harp is tapped, although neither has joined yet, and the harp
    // takes its place in tap order, after the rain.
    QTest::newRow("music replaces music on its way")
        << QStringList{"piano", "rain", "harp"} << QStringList{"rain", "harp"} << false;
    // Ten are already on their way when s10 is tapped, so it is refused at once: s0 to s9 join and
    // the alert shows.
    QTest::newRow("the limit counts sounds on their way") << eleven << eleven.mid(0, 10) << true;
}

void TestMixerEngine::tapsBeforeTheDecodeEnds()
{
    QFETCH(QStringList, taps);
    QFETCH(QStringList, joined);
    QFETCH(bool, isRefused);
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    // The "long" file has length 43100 (2000 + 137 * 300) against 2137 for the rain, so the rain's
    // decode can well finish first, while "long" still has to come first in the mix.
    QHash<QString, Sound *> sounds{{"rain", fixture.addSound("rain", "sound", 1)},
                                   {"long", fixture.addSound("long", "sound", 300)},
                                   {"piano", fixture.addSound("piano", "music", 2)},
                                   {"harp", fixture.addSound("harp", "music", 3)}};
    for (int i = 0; i < 11; ++i)
        sounds.insert(QStringLiteral("s%1").arg(i), fixture.addSound(QStringLiteral("s%1").arg(i), "sound", i));

    // There is no wait between taps, so each one meets its predecessors while they are still
    // loading.
    for (const QString &tap : taps)
        engine->toggleSound(sounds.value(tap), 0.5f);
    QVERIFY(waitForLoadedSounds(*engine));

    QCOMPARE(selectedIDs(*engine), joined);
    QCOMPARE(engine->engine().attachedNodeCount(), int(joined.size()));
    // No row taps a brainwave, so these two counts cover the whole mix.
    QCOMPARE(engine->soundTypeCount(SoundType::sound) + engine->soundTypeCount(SoundType::music), int(joined.size()));
    QCOMPARE(engine->isShowingMaximumSoundsSelectedAlert(), isRefused);
    QCOMPARE(fixture.output()->render(500), fixture.expectedMix(*engine, 500));
}

void TestMixerEngine::recordGoneOnTheWayJoinsNothing()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    engine->toggleSound(fixture.addSound("rain", "sound"), 0.5f);
    // Closing the store destroys the record while its file is still being decoded.
    fixture.closeStore();
    // Loading has to come to an end even though the sound can no longer join; a pending entry left
    // behind would make this time out.
    QVERIFY(waitForLoadedSounds(*engine));
    QVERIFY(engine->selectedSounds().empty());
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 0);
    QCOMPARE(engine->engine().attachedNodeCount(), 0);
}

// The decodes still running end with the engine, and what they bring back
// reaches nothing (an address sanitiser run sees any touch of the gone engine).
void TestMixerEngine::engineGoesWithDecodesInFlight()
{
    EngineFixture fixture;
    auto engine = fixture.makeEngine();
    // Indices 100 to 109 give files of length 15700 to 16933, long enough for decodes to be still
    // running when the engine goes.
    for (int i = 0; i < 10; ++i)
        engine->toggleSound(fixture.addSound(QStringLiteral("s%1").arg(i), "sound", 100 + i), 0.5f);
    QVERIFY(engine->isLoadingSounds());
    engine.reset();
    // Delivers whatever the decodes posted before the engine was destroyed, so that a result aimed
    // at it would surface here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestMixerEngine::toggleRemovesThenAddsAnew()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    Sound *rain = fixture.addSound("rain", "sound");

    toggleAndWait(*engine, rain, 0.5f);
    QVERIFY(engine->isSelected(rain));
    QCOMPARE(engine->nodeVolume(rain), 0.5f);
    QVERIFY(engine->engine().isRunning());

    // This tap removes the sound, so its volume of 0.9 is not used.
    toggleAndWait(*engine, rain, 0.9f);
    QVERIFY(!engine->isSelected(rain));
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 0);
    QCOMPARE(engine->engine().attachedNodeCount(), 0);

    // Added again, the sound takes the volume of this tap and nothing from its earlier node, and
    // it plays from its start.
    toggleAndWait(*engine, rain, 0.25f);
    QCOMPARE(engine->nodeVolume(rain), 0.25f);
    QCOMPARE(engine->engine().attachedNodeCount(), 1);
    QCOMPARE(fixture.output()->render(500), fixture.expectedMix(*engine, 500));
}

void TestMixerEngine::eleventhSoundIsRefused_data()
{
    QTest::addColumn<bool>("hapticsEnabled");
    QTest::newRow("haptics on") << true;
    QTest::newRow("haptics off") << false;
}

void TestMixerEngine::eleventhSoundIsRefused()
{
    QFETCH(bool, hapticsEnabled);
    EngineFixture fixture;
    SettingsStore::standard().setValue("isHapticTouchEnabled", hapticsEnabled);
    const auto engine = fixture.makeEngine();
    // Every text that is not a raw value counts as `sound` too.
    const QList<std::optional<QString>> types{"sound", "Music", "", std::nullopt, "noise"};
    for (int i = 0; i < 10; ++i)
        toggleAndWait(*engine, fixture.addSound(QStringLiteral("s%1").arg(i), types[i % types.size()], i), 0.5f);
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 10);
    const QStringList before = selectedIDs(*engine);

    // Installed after the first ten adds, as is the spy below, so that both see just the refused
    // one.
    HapticsRecorder haptics;
    QSignalSpy alert(engine.get(), &MixerEngine::isShowingMaximumSoundsSelectedAlertChanged);
    toggleAndWait(*engine, fixture.addSound("eleventh", "sound", 10), 0.5f);

    // A refusal leaves the existing mix as it was, order included.
    QCOMPARE(selectedIDs(*engine), before);
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 10);
    QCOMPARE(engine->engine().attachedNodeCount(), 10);
    QVERIFY(engine->isShowingMaximumSoundsSelectedAlert());
    QCOMPARE(alert.count(), 1);
    QCOMPARE(haptics.feedback(),
             hapticsEnabled ? QList{Haptics::Feedback::NotificationError} : QList<Haptics::Feedback>());
}

void TestMixerEngine::musicAndBrainwaveReplaceTheirKind_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<SoundType>("soundType");
    QTest::newRow("music") << QStringLiteral("music") << SoundType::music;
    QTest::newRow("brainwave") << QStringLiteral("brainwave") << SoundType::brainwave;
}

void TestMixerEngine::musicAndBrainwaveReplaceTheirKind()
{
    QFETCH(QString, type);
    QFETCH(SoundType, soundType);
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    Sound *first = fixture.addSound("first", type, 1);
    Sound *second = fixture.addSound("second", type, 2);
    Sound *rain = fixture.addSound("rain", "sound", 3);

    toggleAndWait(*engine, first, 0.5f);
    toggleAndWait(*engine, rain, 0.5f);
    toggleAndWait(*engine, second, 0.7f);

    // The second sound does not take over the first one's position: the first leaves, the rain
    // moves up, and the second is appended.
    QCOMPARE(selectedIDs(*engine), (QStringList{"rain", "second"}));
    QCOMPARE(engine->soundTypeCount(soundType), 1);
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 1);
    QCOMPARE(engine->engine().attachedNodeCount(), 2);
    QCOMPARE(fixture.output()->render(3000), fixture.expectedMix(*engine, 3000));
}

// Fills the mix to its limits: ten sounds, one music track and one brainwave. The node volumes add
// up to 6.3 (0.0 to 0.9, then 0.8 and 1.0), which the output volume scales to 3.78, so the clamp
// in expectedMix can come into play when peaks coincide.
void TestMixerEngine::fullMixPlaysTheWeightedSum()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    for (int i = 0; i < 10; ++i)
        toggleAndWait(*engine, fixture.addSound(QStringLiteral("s%1").arg(i), "sound", i), 0.1f * float(i));
    toggleAndWait(*engine, fixture.addSound("music", "music", 10), 0.8f);
    toggleAndWait(*engine, fixture.addSound("brainwave", "brainwave", 11), 1.0f);
    engine->mixer()->setOutputVolume(0.6f);

    QCOMPARE(engine->soundTypeCountMap(), (QVariantMap{{"sound", 10}, {"music", 1}, {"brainwave", 1}}));
    // The sound at volume 0.0 is inaudible but keeps its node and its place in the count.
    QCOMPARE(engine->engine().attachedNodeCount(), 12);
    // The longest file is written 3507 long (2000 + 137 * 11), so 8000 frames take the sounds past
    // their ends, and as their lengths differ each one loops at its own point.
    QCOMPARE(fixture.output()->render(8000), fixture.expectedMix(*engine, 8000));
}

void TestMixerEngine::unrecognisedTypesCountAsSound_data()
{
    // Held as an optional so that an unset type and an empty one stay separate cases.
    QTest::addColumn<std::optional<QString>>("type");
    QTest::addColumn<SoundType>("countedAs");
    QTest::newRow("sound") << std::optional<QString>("sound") << SoundType::sound;
    QTest::newRow("music") << std::optional<QString>("music") << SoundType::music;
    QTest::newRow("capital M") << std::optional<QString>("Music") << SoundType::sound;
    QTest::newRow("empty") << std::optional<QString>("") << SoundType::sound;
    QTest::newRow("unset") << std::optional<QString>() << SoundType::sound;
}

void TestMixerEngine::unrecognisedTypesCountAsSound()
{
    QFETCH(std::optional<QString>, type);
    QFETCH(SoundType, countedAs);
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    toggleAndWait(*engine, fixture.addSound("x", type), 0.5f);
    QCOMPARE(engine->soundTypeCount(countedAs), 1);
    int total = 0;
    for (SoundType t : {SoundType::sound, SoundType::music, SoundType::brainwave})
        total += engine->soundTypeCount(t);
    // The sum shows that the sound was counted under one kind and not under a second one as well.
    QCOMPARE(total, 1);
}

void TestMixerEngine::failedAddKeepsTheReplacedSoundRemoved_data()
{
    QTest::addColumn<QString>("failure");
    // Whether the console names the file: a file not on the device is a sound
    // not downloaded yet, nothing to tell.
    QTest::addColumn<bool>("isTold");
    QTest::newRow("no audio path") << QStringLiteral("no path") << false;
    QTest::newRow("file deleted") << QStringLiteral("deleted") << false;
    QTest::newRow("not MP3") << QStringLiteral("not mp3") << true;
    QTest::newRow("damaged frames") << QStringLiteral("damaged") << true;
    QTest::newRow("output refuses to start") << QStringLiteral("refuses") << false;
}

// Puts one music track in the mix, then toggles a second one that cannot join for the reason the
// row names. The tap removes the old track before the new one is known to work, and the failure
// does not bring it back, so the mix ends up empty.
void TestMixerEngine::failedAddKeepsTheReplacedSoundRemoved()
{
    QFETCH(QString, failure);
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    toggleAndWait(*engine, fixture.addSound("old", "music", 1), 0.5f);

    Sound *replacement
        = failure == "no path" ? fixture.addSoundWithoutFile("new", "music") : fixture.addSound("new", "music", 2);
    if (failure == "deleted")
        QVERIFY(QFile::remove(replacement->localAudioFileURL().toLocalFile()));
    if (failure == "not mp3") {
        QFile file(replacement->localAudioFileURL().toLocalFile());
        // The record keeps its path and the file still exists, so the failure has to come from its
        // content.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("<html>not found</html>\n").repeated(100));
    }
    // Leaves the first third intact, so that the file still begins as an MP3, then writes twenty
    // copies of a piece of up to 3000 bytes, cut without regard to frame borders, followed by the
    // original rest.
    if (failure == "damaged") {
        QFile file(replacement->localAudioFileURL().toLocalFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray stream = file.readAll();
        const QByteArray chunk = stream.mid(stream.size() / 3, 3000);
        // readAll() left the position at the end of the file; without the seek the damage would be
        // appended there.
        QVERIFY(file.seek(stream.size() / 3));
        file.write(chunk.repeated(20) + stream.mid(stream.size() / 3));
    }
    if (failure == "refuses") {
        // The old track has already started the output. Pausing stops it, so adding the
        // replacement needs a new start, which is what gets refused.
        engine->setIsPlaying(false);
        fixture.output()->setRefusesToStart(true);
    }

    QString printed;
    Console::setSink([&printed](const QString &text) { printed += text; });
    // Resets the sink even when a QVERIFY returns early. Declared after `printed`, it runs before
    // that string is destroyed, so the sink never writes to a dead one.
    const auto restoreConsole = qScopeGuard([] { Console::setSink({}); });
    toggleAndWait(*engine, replacement, 0.5f);
    QFETCH(bool, isTold);
    QCOMPARE(printed.contains(replacement->localAudioFileURL().toLocalFile()), isTold);
    // Empty means two things here: the replacement did not join and the old track did not return.
    QVERIFY(engine->selectedSounds().empty());
    QCOMPARE(engine->soundTypeCount(SoundType::music), 0);
    QCOMPARE(engine->engine().attachedNodeCount(), 0);
}

void TestMixerEngine::startFailureDetachesTheNewNode()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    // Set before the first sound, so the very first start of the output fails.
    fixture.output()->setRefusesToStart(true);
    QSignalSpy selection(engine.get(), &MixerEngine::selectedSoundsChanged);

    toggleAndWait(*engine, fixture.addSound("rain", "sound"), 0.5f);

    QVERIFY(engine->selectedSounds().empty());
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 0);
    QCOMPARE(engine->engine().attachedNodeCount(), 0);
    // The sound must not enter the selection even for a moment, since an add followed by a
    // rollback would emit the signal.
    QCOMPARE(selection.count(), 0);
    // The failed start leaves the wish to play in place.
    QVERIFY(engine->isPlaying());
}

// Checks the rendered samples to show that a pause keeps each sound's position, that adding a
// sound ends the pause, and that a pause made while a sound is loading is respected when it joins.
void TestMixerEngine::pauseFreezesTheMixAndAddingResumesIt()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    Sound *rain = fixture.addSound("rain", "sound", 1);
    Sound *wind = fixture.addSound("wind", "sound", 2);
    toggleAndWait(*engine, rain, 1.0f);
    // Moves the rain to frame 1000, so that a restart from the beginning can be told from a
    // resume.
    fixture.output()->render(1000);

    engine->setIsPlaying(false);
    QVERIFY(!engine->engine().isRunning());
    // The 600 silent frames must not move the rain forward, or the comparison below would be off
    // by that much.
    QVERIFY(isSilent(fixture.output()->render(600)));

    toggleAndWait(*engine, wind, 0.5f);
    QVERIFY(engine->isPlaying());
    QVERIFY(engine->engine().isRunning());

    // The rain goes on from frame 1000; the wind starts from its beginning.
    const auto rainSamples = fixture.decoded(rain);
    const auto windSamples = fixture.decoded(wind);
    const auto out = fixture.output()->render(1500);
    for (size_t i = 0; i < out.size(); ++i) {
        // The offset is 2000 because 1000 frames hold two samples each: at i = 0 the rain is at
        // its sample 2000 and the wind at its sample 0.
        const float expected
            = rainSamples[(2000 + i) % rainSamples.size()] + windSamples[i % windSamples.size()] * 0.5f;
        QCOMPARE(out[i], expected);
    }

    // A pause after a tap, before its sound has joined, is the later choice:
    // the sound joins the paused mix, silent until it plays again.
    engine->toggleSound(fixture.addSound("brook", "sound", 3), 0.5f);
    engine->setIsPlaying(false);
    QVERIFY(waitForLoadedSounds(*engine));
    QCOMPARE(selectedIDs(*engine), (QStringList{"rain", "wind", "brook"}));
    QVERIFY(!engine->isPlaying());
    QVERIFY(!engine->engine().isRunning());
    QVERIFY(isSilent(fixture.output()->render(600)));
}

void TestMixerEngine::removingTheLastSoundKeepsIsPlaying_data()
{
    QTest::addColumn<bool>("isPlaying");
    QTest::newRow("playing") << true;
    QTest::newRow("paused") << false;
}

void TestMixerEngine::removingTheLastSoundKeepsIsPlaying()
{
    QFETCH(bool, isPlaying);
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    Sound *rain = fixture.addSound("rain", "sound");
    toggleAndWait(*engine, rain, 0.5f);
    engine->setIsPlaying(isPlaying);
    // Created after the assignment above, so it counts just the changes that the removal causes.
    QSignalSpy playing(engine.get(), &MixerEngine::isPlayingChanged);

    engine->removeSound(rain);

    QCOMPARE(engine->isPlaying(), isPlaying);
    // An empty mix does not stop the audio engine; it keeps running if it was playing, and renders
    // silence.
    QCOMPARE(engine->engine().isRunning(), isPlaying);
    QCOMPARE(playing.count(), 0);
    QCOMPARE(engine->engine().attachedNodeCount(), 0);
    QVERIFY(isSilent(fixture.output()->render(300)));
}

void TestMixerEngine::everyAssignmentOfIsPlayingUpdatesPlayback()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    QVERIFY(!engine->engine().isRunning());
    // The flag is already true here, yet assigning it starts the engine. A setter that returned
    // early on an unchanged value would fail this test.
    engine->setIsPlaying(true);
    QVERIFY(engine->engine().isRunning());
    engine->setIsPlaying(false);
    QVERIFY(!engine->engine().isRunning());
    // Pausing twice has to be harmless.
    engine->setIsPlaying(false);
    QVERIFY(!engine->engine().isRunning());
    // A failed start is ignored: the flag stays true.
    fixture.output()->setRefusesToStart(true);
    engine->setIsPlaying(true);
    QVERIFY(engine->isPlaying());
    QVERIFY(!engine->engine().isRunning());
}

void TestMixerEngine::removingAnUnselectedSoundDoesNothing()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    toggleAndWait(*engine, fixture.addSound("rain", "sound"), 0.5f);
    QSignalSpy selection(engine.get(), &MixerEngine::selectedSoundsChanged);
    QSignalSpy counts(engine.get(), &MixerEngine::soundTypeCountChanged);

    // The sound has a record and a file but was never toggled, so it is unknown to the mix; a null
    // sound is ignored in the same way.
    engine->removeSound(fixture.addSound("wind", "sound", 1));
    engine->removeSound(nullptr);

    QCOMPARE(selectedIDs(*engine), QStringList{"rain"});
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 1);
    // Listeners are not told either, as nothing changed.
    QCOMPARE(selection.count(), 0);
    QCOMPARE(counts.count(), 0);
}

void TestMixerEngine::selectionUpdatedFollowsTheCounts()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    QList<int> seen;
    // Reads the count at the moment the signal arrives. Were it sent before the counts were
    // updated, the list would be 0, 1 and not 1, 0.
    connect(engine.get(), &MixerEngine::selectionUpdated, this,
            [&] { seen.append(engine->soundTypeCount(SoundType::music)); });
    Sound *music = fixture.addSound("music", "music");
    toggleAndWait(*engine, music, 0.5f);
    toggleAndWait(*engine, music, 0.5f);
    QCOMPARE(seen, (QList{1, 0}));
}

void TestMixerEngine::recordThatGoesAwayLeavesTheMix()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    Sound *rain = fixture.addSound("rain", "sound");
    toggleAndWait(*engine, rain, 0.5f);
    // Destroys the record, so `rain` must not be used after this line.
    fixture.closeStore();
    // Checked without waiting: the sound has to be out of the mix by the time closeStore()
    // returns.
    QVERIFY(engine->selectedSounds().empty());
    QCOMPARE(engine->soundTypeCount(SoundType::sound), 0);
    QCOMPARE(engine->engine().attachedNodeCount(), 0);
}

// The selection as a list model, under Qt's model tester, through adds, a
// replaced music track, volume edits, a removal and the store closing.
void TestMixerEngine::selectionModelMirrorsTheMix()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    SelectedSoundsModel &model = *engine->selection();
    // Checks the model's consistency at each change it signals and reports a violation as a
    // failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Sound *rain = fixture.addSound("rain", "sound", 1);
    Sound *piano = fixture.addSound("piano", "music", 2);
    Sound *harp = fixture.addSound("harp", "music", 3);

    toggleAndWait(*engine, piano, 0.5f);
    toggleAndWait(*engine, rain, 0.5f);
    // Replaces the piano, which was in row 0: the rain moves up to row 0 and the harp is appended
    // as row 1.
    toggleAndWait(*engine, harp, 0.5f);
    QCOMPARE(rowIDs(model), (QStringList{"rain", "harp"}));
    QCOMPARE(model.count(), 2);

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // A volume written through the model has to reach the node, read back the same from both
    // sides, and signal one change for row 1.
    QVERIFY(model.setData(model.index(1), 0.25, SelectedSoundsModel::VolumeRole));
    QCOMPARE(engine->nodeVolume(harp), 0.25f);
    QCOMPARE(model.index(1).data(SelectedSoundsModel::VolumeRole).toFloat(), 0.25f);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex().row(), 1);
    // Text that is no number is refused, and so is a write to the sound role; neither may signal a
    // change.
    QVERIFY(!model.setData(model.index(1), QStringLiteral("loud"), SelectedSoundsModel::VolumeRole));
    QVERIFY(!model.setData(model.index(0), 0.5, SelectedSoundsModel::SoundRole));
    QCOMPARE(changes.size(), 1);

    engine->removeSound(rain);
    QCOMPARE(rowIDs(model), (QStringList{"harp"}));
    // The harp's record goes with the store, so its row has to go as well.
    fixture.closeStore();
    QCOMPARE(model.rowCount(), 0);
}

// Output is rendered offline and no window is opened, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestMixerEngine)
#include "tst_mixerengine.moc"
