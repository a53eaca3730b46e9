/*
 * Checks what the desktop's media controls show of the mix and what their commands do to it. One
 * MPRIS player, published once on the session bus, links the shared now-playing display and the
 * shared command centre to the bus. The engine of a test writes texts, artwork and state to that
 * display, and the test reads them back with playerctl; commands go the other way, from playerctl
 * through the command centre to the engine. Without a session bus the whole set is skipped.
 */
#include "BusClient.h"
#include "EngineFixture.h"

#include "library/Mix.h"
#include "platform/media/ArtworkFiles.h"
#include "platform/media/MprisPlayer.h"
#include "platform/media/NowPlayingInfoCenter.h"
#include "platform/media/RemoteCommandCenter.h"
#include "platform/store/ObjectContext.h"

#include <QDBusConnection>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using OptionalNames = QList<std::optional<QString>>;

// The mix as the desktop's media controls see it: through the app's MPRIS
// player, read and driven by playerctl on the test's private session bus.
class TestMixerEngineNowPlaying : public QObject
{
    Q_OBJECT

private:
    // Declared before the player, so it is destroyed after it and the artwork folder exists as
    // long as the player does.
    QTemporaryDir m_artworkDirectory;
    std::unique_ptr<MprisPlayer> m_player;
    QString m_playerName;

    BusClientResult playerctl(QStringList arguments) const
    {
        // Names this test's player, so another player on the bus is neither read nor driven.
        arguments.prepend(QStringLiteral("--player=") + m_playerName);
        return runBusClient(QStringLiteral("playerctl"), arguments);
    }

    QString shownTexts() const
    {
        return playerctl({QStringLiteral("metadata"), QStringLiteral("--format"),
                          QStringLiteral("{{xesam:title}}|{{xesam:artist}}")})
            .output;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the test functions too, so none of them runs without a
        // player.
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (the test command runs one)");
        m_player = std::make_unique<MprisPlayer>(NowPlayingInfoCenter::defaultCenter(),
                                                 RemoteCommandCenter::sharedCommandCenter(),
                                                 ArtworkFiles(m_artworkDirectory.path()));
        // Kept without the MPRIS prefix, the form playerctl expects after --player=; publish gets
        // the full bus name.
        m_playerName = QStringLiteral("lunavendrel.") + uniqueBusNameSuffix();
        QVERIFY(
            m_player->publish(QDBusConnection::sessionBus(), QStringLiteral("org.mpris.MediaPlayer2.") + m_playerName));
    }

    void titleAndArtistDescribeTheMix_data()
    {
        QTest::addColumn<OptionalNames>("soundNames");
        QTest::addColumn<bool>("isFromSavedMix");
        QTest::addColumn<std::optional<QString>>("mixName");
        QTest::addColumn<bool>("removesEverySound");
        // Holds the accepted titles: one match is enough, since two sounds may be joined in either
        // order.
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("artist");

        const std::optional<QString> none;
        QTest::newRow("one sound") << OptionalNames{"Rain"} << false << none << false << QStringList{"Rain"}
                                   << "1 item";
        QTest::newRow("two sounds, in either order") << OptionalNames{"Rain", "Thunder"} << false << none << false
                                                     << QStringList{"Rain & Thunder", "Thunder & Rain"} << "2 items";
        QTest::newRow("three sounds") << OptionalNames{"Rain", "Thunder", "Wind"} << false << none << false
                                      << QStringList{"Current Mix"} << "3 items";
        QTest::newRow("unnamed sound") << OptionalNames{none, "Rain"} << false << none << false
                                       << QStringList{"☽ & Rain", "Rain & ☽"} << "2 items";
        QTest::newRow("saved mix") << OptionalNames{"Rain", "Thunder", "Wind", "Birds"} << true
                                   << std::optional<QString>("Evening Calm") << false << QStringList{"Evening Calm"}
                                   << "Saved Mix";
        // The name of the mix goes before that of its single sound, and the artist reads "Saved
        // Mix" instead of "1 item".
        QTest::newRow("saved mix of one sound") << OptionalNames{"Rain"} << true << std::optional<QString>("Rain only")
                                                << false << QStringList{"Rain only"} << "Saved Mix";
        // A missing name shows as ☽, for a mix just as for a sound; the sound's own name does not
        // step in.
        QTest::newRow("unnamed saved mix")
            << OptionalNames{"Rain"} << true << none << false << QStringList{"☽"} << "Saved Mix";
        QTest::newRow("last sound removed")
            << OptionalNames{"Rain", "Thunder"} << false << none << true << QStringList{""} << "0 items";
    }

    void titleAndArtistDescribeTheMix()
    {
        QFETCH(OptionalNames, soundNames);
        QFETCH(bool, isFromSavedMix);
        QFETCH(std::optional<QString>, mixName);
        QFETCH(bool, removesEverySound);
        QFETCH(QStringList, titles);
        QFETCH(QString, artist);
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();

        QList<Sound *> sounds;
        for (qsizetype i = 0; i < soundNames.size(); ++i) {
            Sound *sound = fixture.addSound(QStringLiteral("sound%1").arg(i), QStringLiteral("sound"), int(i));
            // Set before the toggle: the texts are made when the selection changes, and a later
            // rename would not show until the next refresh.
            sound->setName(soundNames[i]);
            toggleAndWait(*engine, sound, 0.5f);
            sounds.append(sound);
        }
        if (isFromSavedMix) {
            // The mix screens name the selection and then refresh the display.
            Mix *mix = fixture.context()->insertNew<Mix>();
            mix->setName(mixName);
            engine->setSelectedMix(mix);
            engine->updateNowPlayingInfo();
        }
        if (removesEverySound) {
            // Walks the test's own list, since the engine's selection shrinks with each removal.
            for (Sound *sound : sounds)
                engine->removeSound(sound);
        }

        QVERIFY2(titles.contains(engine->nowPlayingTitle()), qPrintable(engine->nowPlayingTitle()));
        QCOMPARE(engine->nowPlayingArtist(), artist);
        const QString shown = shownTexts();
        // "Rain & Thunder|2 items" splits at the first bar: the part before it is the title, the
        // whole rest is the artist.
        QVERIFY2(titles.contains(shown.section(QLatin1Char('|'), 0, 0)), qPrintable(shown));
        QCOMPARE(shown.section(QLatin1Char('|'), 1), artist);
        QCOMPARE(NowPlayingInfoCenter::defaultCenter().nowPlayingInfo()->title, engine->nowPlayingTitle());
    }

    void playPauseAndInterruptionsLeaveTheTextsAlone()
    {
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        toggleAndWait(*engine, fixture.addSound(QStringLiteral("rain"), QStringLiteral("sound")), 0.5f);
        const QString before = shownTexts();
        // A rename without a refresh stays unseen until the next one.
        engine->selectedSounds().front().sound->setName(QStringLiteral("Heavy Rain"));
        // Pausing may change the playback state only. Were the texts rebuilt as well, the new name
        // would show up in the second reading.
        engine->setIsPlaying(false);
        QCOMPARE(shownTexts(), before);
    }

    void theDisplayCarriesTheArtwork()
    {
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        toggleAndWait(*engine, fixture.addSound(QStringLiteral("rain"), QStringLiteral("sound")), 0.5f);

        const auto info = NowPlayingInfoCenter::defaultCenter().nowPlayingInfo();
        QVERIFY(info && info->artwork);
        const QUrl address(playerctl({QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")}).output);
        QVERIFY(address.isLocalFile());
        // An image file that could not be read would give a size of 0 by 0 here instead of the
        // artwork's.
        QCOMPARE(QImage(address.toLocalFile()).size(), info->artwork->size());
    }

    void playPauseTogglesIsPlaying_data()
    {
        QTest::addColumn<bool>("hasSound");
        QTest::addColumn<QStringList>("statuses");

        QTest::newRow("with a sound") << true << QStringList{"Playing", "Paused", "Playing"};
        // With nothing selected the status stays "Stopped", yet isPlaying and the audio engine
        // still flip with each command, as the checks in the test require.
        QTest::newRow("with nothing selected") << false << QStringList{"Stopped", "Stopped", "Stopped"};
    }

    void playPauseTogglesIsPlaying()
    {
        QFETCH(bool, hasSound);
        QFETCH(QStringList, statuses);
        EngineFixture fixture;
        // An engine that is gone leaves its command target behind harmlessly.
        fixture.makeEngine().reset();
        const auto engine = fixture.makeEngine();
        if (hasSound)
            toggleAndWait(*engine, fixture.addSound(QStringLiteral("rain"), QStringLiteral("sound")), 0.5f);
        QCOMPARE(playerctl({QStringLiteral("status")}).output, statuses[0]);

        QCOMPARE(playerctl({QStringLiteral("play-pause")}).exitCode, 0);
        // Checked without waiting: the command has to have reached the engine by the time the
        // playerctl call returns.
        QVERIFY(!engine->isPlaying());
        QVERIFY(!engine->engine().isRunning());
        QCOMPARE(playerctl({QStringLiteral("status")}).output, statuses[1]);

        QCOMPARE(playerctl({QStringLiteral("play-pause")}).exitCode, 0);
        QVERIFY(engine->isPlaying());
        QVERIFY(engine->engine().isRunning());
        QCOMPARE(playerctl({QStringLiteral("status")}).output, statuses[2]);
        QCOMPARE(engine->selectedSounds().size(), size_t(hasSound ? 1 : 0));
    }

    // Each goes only its own way: one that finds the state already there
    // changes nothing, not even for a moment.
    void playPauseAndStopGoOnlyTheirWay()
    {
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        toggleAndWait(*engine, fixture.addSound(QStringLiteral("rain"), QStringLiteral("sound")), 0.5f);
        QList<bool> seen;
        // Connected only after the sound plays, so its start is not recorded.
        connect(engine.get(), &MixerEngine::isPlayingChanged, this, [&] { seen.append(engine->isPlaying()); });

        for (const char *command : {"play", "pause", "pause", "play", "stop", "stop"})
            QCOMPARE(playerctl({QString::fromLatin1(command)}).exitCode, 0);
        // From playing, play does nothing, pause gives false, the second pause nothing, play gives
        // true, stop gives false and the second stop nothing. A command that toggled would add
        // entries.
        QCOMPARE(seen, QList<bool>({false, true, false}));
        QVERIFY(!engine->engine().isRunning());
        // Stop acts as a pause: the sound is still selected, so the status is "Paused" and not
        // "Stopped".
        QCOMPARE(playerctl({QStringLiteral("status")}).output, QStringLiteral("Paused"));
    }
};

QTEST_GUILESS_MAIN(TestMixerEngineNowPlaying)
#include "tst_mixerenginenowplaying.moc"
