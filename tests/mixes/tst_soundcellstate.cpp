/*
 * Checks that a SoundCellState passes its value on to the engine's player node and that a changed
 * volume unlinks the selected mix. Each test builds its own EngineFixture and engine, switches
 * sounds on with toggleAndWait, and gives a state its engine, then its sound, then calls
 * loadVolume before setValue. The outcome is read back from the engine's node volumes and from
 * blocks of rendered samples.
 */
#include "EngineFixture.h"

#include "library/Mix.h"
#include "mixes/SoundCellState.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

// A mixer row's slider on its sound's player node: heard at once, and
// unlinking a saved mix only when the node's volume really changes.
class TestSoundCellState : public QObject
{
    Q_OBJECT

private slots:
    void aMoveIsHeardWithTheNextBlock()
    {
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        Sound *rain = fixture.addSound("rain", "sound");
        toggleAndWait(*engine, rain, 0.5f);
        SoundCellState volume;
        volume.setMixerEngine(engine.get());
        volume.setSound(rain);
        volume.loadVolume();
        QCOMPARE(volume.value(), 0.5f);

        constexpr qsizetype frames = 512;
        const std::vector<float> source = fixture.decoded(rain);
        // This render uses up the first 512 stereo frames, so the block rendered after the move
        // starts at source sample 1024.
        const std::vector<float> before = fixture.output()->render(frames);
        volume.setValue(0.2f);
        const std::vector<float> after = fixture.output()->render(frames);

        QCOMPARE(engine->nodeVolume(rain), 0.2f);
        double levelBefore = 0;
        double levelAfter = 0;
        for (qsizetype i = 0; i < frames * 2; ++i) {
            QVERIFY(std::abs(before[i] - source[i] * 0.5f) < 1e-6f);
            QVERIFY(std::abs(after[i] - source[frames * 2 + i] * 0.2f) < 1e-6f);
            // Takes the source frames of the second block at the old volume, so the ratio below is
            // 0.2 / 0.5 = 0.4 however loud the two blocks are.
            levelBefore += std::abs(source[frames * 2 + i]) * 0.5;
            levelAfter += std::abs(after[i]);
        }
        // A silent source would pass the sample checks and make the ratio a division by zero.
        QVERIFY(levelBefore > 0);
        QVERIFY(std::abs(levelAfter / levelBefore - 0.4) < 1e-4);
    }

    void onlyARealChangeUnlinksTheSavedMix()
    {
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        Sound *rain = fixture.addSound("rain", "sound");
        Sound *wind = fixture.addSound("wind", "sound", 1);
        auto *mix = qobject_cast<Mix *>(fixture.context()->insert("Mix"));
        const QVariantMap stored{{"rain", 0.7}, {"wind", 0.4}};
        mix->setSoundsProperty(stored);
        QVERIFY(fixture.context()->save());
        const QVariantMap savedVolumes = mix->soundVolumeMap();
        // The nodes start at the volumes stored in the mix, so loading the rows changes nothing
        // and the mix stays selected.
        toggleAndWait(*engine, rain, 0.7f);
        toggleAndWait(*engine, wind, 0.4f);
        engine->setSelectedMix(mix);

        SoundCellState rainVolume;
        rainVolume.setMixerEngine(engine.get());
        rainVolume.setSound(rain);
        SoundCellState windVolume;
        windVolume.setMixerEngine(engine.get());
        windVolume.setSound(wind);
        // Opening the sheet loads every row.
        rainVolume.loadVolume();
        windVolume.loadVolume();
        QCOMPARE(engine->selectedMix(), mix);
        QCOMPARE(engine->nodeVolume(wind), 0.4f);

        // Created after setSelectedMix, so only the unlinking is counted. The second move finds no
        // selected mix and must not signal again.
        QSignalSpy unlinked(engine.get(), &MixerEngine::selectedMixChanged);
        windVolume.setValue(0.25f);
        QCOMPARE(engine->selectedMix(), nullptr);
        QCOMPARE(engine->nodeVolume(wind), 0.25f);
        QCOMPARE(engine->nodeVolume(rain), 0.7f);
        QCOMPARE(mix->soundVolumeMap(), savedVolumes);
        // Unlinking leaves the stored mix alone: nothing is waiting to be saved.
        QVERIFY(!fixture.context()->hasChanges());
        windVolume.setValue(0.3f);
        QCOMPARE(unlinked.count(), 1);
    }

    void aRowWhoseSoundHasLeftTouchesNothing()
    {
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        Sound *rain = fixture.addSound("rain", "sound");
        Sound *wind = fixture.addSound("wind", "sound", 1);
        toggleAndWait(*engine, rain, 0.5f);
        toggleAndWait(*engine, wind, 0.5f);
        SoundCellState volume;
        volume.setMixerEngine(engine.get());
        volume.setSound(rain);
        volume.loadVolume();
        engine->removeSound(rain);
        // The state still holds the removed sound. 0.9 differs from wind's 0.5, so a value that
        // reached the wrong node would show.
        volume.setValue(0.9f);
        QVERIFY(!engine->isSelected(rain));
        QCOMPARE(engine->nodeVolume(wind), 0.5f);
        QCOMPARE(fixture.output()->render(300), fixture.expectedMix(*engine, 300));
    }
};

QTEST_MAIN(TestSoundCellState)
#include "tst_soundcellstate.moc"
