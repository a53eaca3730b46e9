#include "BusClient.h"
#include "EngineFixture.h"
#include "FakeMediaPlayer.h"

#include "platform/audio/AudioSession.h"
#include "platform/media/MprisPlayer.h"
#include "platform/media/NowPlayingInfoCenter.h"
#include "platform/media/OtherMediaPlayers.h"
#include "platform/media/OutsideAudioPolicy.h"
#include "platform/media/RemoteCommandCenter.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// "Play with other apps" against another player on the test's session bus:
// off, each start of the mix pauses it; on, nothing touches it and the app's
// own entry is off the bus. Every name carries a prefix of this run, so the
// players of other tests on the bus are neither seen nor touched.
class OutsideAudioTest : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        Run()
            : prefix(QStringLiteral("org.mpris.MediaPlayer2.") + uniqueBusNameSuffix())
            , appName(prefix + QStringLiteral(".app"))
            , otherPlayer(prefix + QStringLiteral(".other"), QStringLiteral("Playing"))
            , others(QDBusConnection::sessionBus(), prefix)
            , ownPlayer(NowPlayingInfoCenter::defaultCenter(), RemoteCommandCenter::sharedCommandCenter(),
                        ArtworkFiles(artwork.path()))
            , policy(AudioSession::sharedInstance(), ownPlayer, QDBusConnection::sessionBus(), appName, others)
            , engine(fixture.makeEngine())
            , rain(fixture.addSound(QStringLiteral("rain"), QStringLiteral("sound"), 0))
            , wind(fixture.addSound(QStringLiteral("wind"), QStringLiteral("sound"), 1))
        {
        }

        bool isAppOnTheBus() const { return QDBusConnection::sessionBus().interface()->isServiceRegistered(appName); }

        // Waits until the players have answered what they were asked.
        bool answered()
        {
            QSignalSpy finished(&others, &OtherMediaPlayers::finishedAsking);
            return finished.wait(10000);
        }

        QString prefix;
        QString appName;
        FakeMediaPlayer otherPlayer;
        OtherMediaPlayers others;
        QTemporaryDir artwork;
        MprisPlayer ownPlayer;
        OutsideAudioPolicy policy;
        EngineFixture fixture;
        std::unique_ptr<MixerEngine> engine;
        Sound *rain;
        Sound *wind;
    };

private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (the test command runs one)");
    }

    // The default: the app's audio does not mix.
    void init() { QVERIFY(AudioSession::sharedInstance().setCategory(AudioSession::Category::Playback, {}, nullptr)); }

    void cleanup() { AudioSession::sharedInstance().reset(); }

    void eachStartPausesTheOtherPlayerOnce()
    {
        Run run;
        QVERIFY(run.otherPlayer.isPublished());
        QVERIFY(run.isAppOnTheBus());
        const QString app = QDBusConnection::sessionBus().baseService();

        toggleAndWait(*run.engine, run.rain, 0.5f);
        QVERIFY(run.others.isAsking());
        QVERIFY(run.answered());
        QCOMPARE(run.otherPlayer.pausedBy, QStringList{app});

        // The other player plays again; a second sound is no new start.
        run.otherPlayer.status = QStringLiteral("Playing");
        toggleAndWait(*run.engine, run.wind, 0.5f);
        run.engine->setIsPlaying(false);
        QVERIFY(!run.others.isAsking());

        run.engine->setIsPlaying(true);
        QVERIFY(run.answered());
        QCOMPARE(run.otherPlayer.pausedBy, QStringList({app, app}));
        QVERIFY(run.isAppOnTheBus());
    }

    void allowedLeavesTheOtherPlayerAloneAndTakesTheAppOffTheBus()
    {
        Run run;
        QVERIFY(run.engine->updateOutsideAudio(true));
        QVERIFY(!run.isAppOnTheBus());

        toggleAndWait(*run.engine, run.rain, 0.5f);
        run.engine->setIsPlaying(false);
        run.engine->setIsPlaying(true);
        QVERIFY(!run.others.isAsking());
        QVERIFY(run.otherPlayer.pausedBy.isEmpty());
        QVERIFY(!run.isAppOnTheBus());

        // Off again while the mix plays: the restart under the new category
        // pauses the other player, and the app is back on the bus.
        QVERIFY(!run.engine->updateOutsideAudio(false));
        QVERIFY(run.isAppOnTheBus());
        QVERIFY(run.answered());
        QCOMPARE(run.otherPlayer.pausedBy, QStringList{QDBusConnection::sessionBus().baseService()});
        QVERIFY(run.engine->isPlaying());
    }
};

QTEST_GUILESS_MAIN(OutsideAudioTest)
#include "tst_outsideaudio.moc"
