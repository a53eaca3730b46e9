/*
 * Plays sound files into an offline output and measures the rendered samples, so no sound device
 * is needed. Each test hands the output to the player and keeps a pointer to look at it
 * afterwards.
 */
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/bundle/Bundle.h"
#include "platform/notifications/AudioFileSoundPlayer.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The largest absolute sample, and 0 for an empty buffer.
float peak(const std::vector<float> &samples)
{
    float level = 0;
    for (const float sample : samples)
        level = std::max(level, std::abs(sample));
    return level;
}

} // namespace

class AudioFileSoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void thePackagedSoundPlaysOnce()
    {
        Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
        auto output = std::make_unique<OfflineAudioOutput>();
        // Taken before the move; it stays valid only as long as the player keeps the output.
        OfflineAudioOutput *device = output.get();
        AudioFileSoundPlayer player(std::move(output));
        player.play(Bundle::path(QStringLiteral("Time for Bed"), QStringLiteral("mp3")));
        QVERIFY(device->isStarted());
        // The chime sounds, then silence: it does not loop.
        QVERIFY(peak(device->render(44'100)) > 0.01f);
        // Renders on until a silent block comes, at most 60 times, so a looping sound cannot hang
        // the test.
        for (int second = 0; second < 60 && peak(device->render(44'100)) > 0; ++second) { }
        QCOMPARE(peak(device->render(44'100)), 0.0f);
    }

    void aFileThatCannotBeReadIsSilent()
    {
        auto output = std::make_unique<OfflineAudioOutput>();
        OfflineAudioOutput *device = output.get();
        AudioFileSoundPlayer player(std::move(output));
        player.play(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/no-such-sound.mp3"));
        QVERIFY(!device->isStarted());
    }
};

QTEST_GUILESS_MAIN(AudioFileSoundPlayerTest)
#include "tst_audiofilesoundplayer.moc"
