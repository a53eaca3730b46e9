#include "BusClient.h"
#include "FakeMediaPlayer.h"

#include "platform/media/OtherMediaPlayers.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Pausing the other media players on the test's session bus. Every name
// carries a prefix of this run, so players of other tests on the same bus
// are neither seen nor touched.
class OtherMediaPlayersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (the test command runs one)");
    }

    // Only players of another connection that report "Playing" are asked,
    // once each.
    void pausesTheOtherPlayersThatPlay()
    {
        const QString prefix = QStringLiteral("org.mpris.MediaPlayer2.") + uniqueBusNameSuffix();
        const QDBusConnection own = QDBusConnection::sessionBus();
        FakeMediaPlayer ownPlayer(own, prefix + QStringLiteral(".own"), QStringLiteral("Playing"));
        FakeMediaPlayer playing(prefix + QStringLiteral(".playing"), QStringLiteral("Playing"));
        FakeMediaPlayer paused(prefix + QStringLiteral(".paused"), QStringLiteral("Paused"));
        FakeMediaPlayer stopped(prefix + QStringLiteral(".stopped"), QStringLiteral("Stopped"));
        FakeMediaPlayer outside(QStringLiteral("org.example.") + uniqueBusNameSuffix(), QStringLiteral("Playing"));
        for (const FakeMediaPlayer *player : {&ownPlayer, &playing, &paused, &stopped, &outside})
            QVERIFY(player->isPublished());

        OtherMediaPlayers others(own, prefix);
        QSignalSpy finished(&others, &OtherMediaPlayers::finishedAsking);
        others.pauseThosePlaying();
        QVERIFY(others.isAsking());
        QVERIFY(finished.wait(10000));

        QCOMPARE(playing.pausedBy, QStringList{own.baseService()});
        QCOMPARE(playing.status, QStringLiteral("Paused"));
        for (const FakeMediaPlayer *player : {&ownPlayer, &paused, &stopped, &outside})
            QVERIFY(player->pausedBy.isEmpty());
        QCOMPARE(finished.count(), 1);
    }

    void noBusNoCall()
    {
        OtherMediaPlayers others(QDBusConnection(QStringLiteral("not connected")));
        others.pauseThosePlaying();
        QVERIFY(!others.isAsking());
    }
};

QTEST_GUILESS_MAIN(OtherMediaPlayersTest)
#include "tst_othermediaplayers.moc"
