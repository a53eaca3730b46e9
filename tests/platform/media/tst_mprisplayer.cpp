/*
 * Publishes a player on the session bus, drives it in process through the now playing information
 * and the remote commands, and checks what playerctl and gdbus see from outside. publishPlayer()
 * builds a fresh set of objects under a unique bus name for most tests, and playerctl() aims the
 * client at exactly that name. Data flows both ways: info written here must show up in a client's
 * output, and a client's command must end up in commandsRun. The last two tests check who gets the
 * bus name and which thread a command runs on.
 */
#include "BusClient.h"

#include "platform/media/ArtworkFiles.h"
#include "platform/media/MprisPlayer.h"
#include "platform/media/NowPlayingInfoCenter.h"
#include "platform/media/RemoteCommandCenter.h"

#include <QDBusConnection>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <memory>
#include <thread>

// The MPRIS player seen from real clients on the test's private session bus.
class MprisPlayerTest : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the player goes away before the information, the
    // commands and the artwork directory it was built from. Keep player declared after those
    // three.
    struct Published
    {
        NowPlayingInfoCenter info;
        RemoteCommandCenter commands;
        QTemporaryDir artworkDirectory;
        std::unique_ptr<MprisPlayer> player;
        QString playerName;
        // The commands that reached the app, in order.
        QStringList commandsRun;
    };

    // Gives null when the player could not take its bus name, so callers check the result with
    // QVERIFY before they use it.
    std::unique_ptr<Published> publishPlayer()
    {
        auto published = std::make_unique<Published>();
        // The handlers keep the plain address of the Published object. It stays valid when the
        // unique_ptr is returned, because only the pointer moves, but the object itself must not
        // be copied or moved. The inner lambda holds its own copy of the command text.
        const auto log = [p = published.get()](const QString &command) {
            return [p, command] { p->commandsRun.append(command); };
        };
        // Three commands get a handler. Stop has none of its own, so a client's stop can show up
        // in the log only through one of these.
        published->commands.togglePlayPauseCommand().addTarget(log(QStringLiteral("toggle")));
        published->commands.playCommand().addTarget(log(QStringLiteral("play")));
        published->commands.pauseCommand().addTarget(log(QStringLiteral("pause")));
        // Each player writes its pictures to its own temporary directory, so the files of one test
        // cannot be mistaken for those of another and are removed with it.
        published->player = std::make_unique<MprisPlayer>(published->info, published->commands,
                                                          ArtworkFiles(published->artworkDirectory.path()));
        // Kept without the "org.mpris.MediaPlayer2." prefix, because playerctl's --player option
        // expects the part after it. Direct bus calls have to put the prefix back.
        published->playerName = QStringLiteral("lunavendrel.") + uniqueBusNameSuffix();
        if (!published->player->publish(QDBusConnection::sessionBus(),
                                        QStringLiteral("org.mpris.MediaPlayer2.") + published->playerName))
            return nullptr;
        return published;
    }

    // Takes the arguments by value because it puts the --player option in front of them. Without
    // that option playerctl could pick another player on the same bus.
    static BusClientResult playerctl(const Published &published, QStringList arguments)
    {
        arguments.prepend(QStringLiteral("--player=") + published.playerName);
        return runBusClient(QStringLiteral("playerctl"), arguments);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, so a machine without a session bus reports
        // no failures.
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (the test command runs one)");
    }

    void metadataShowsTheNowPlayingInformation_data()
    {
        // This flag tells "never written" apart from "written with an empty title"; the title
        // column is empty in both of the first two rows.
        QTest::addColumn<bool>("isWritten");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");

        QTest::newRow("nothing written yet") << false << QString() << QString();
        QTest::newRow("empty selection") << true << QString() << QStringLiteral("0 items");
        // The ampersand has to reach the client unescaped, since the output is compared with the
        // raw title.
        QTest::newRow("joined names") << true << QStringLiteral("Rain & Thunder") << QStringLiteral("2 items");
        QTest::newRow("symbol name") << true << QStringLiteral("☽") << QStringLiteral("1 item");
    }

    void metadataShowsTheNowPlayingInformation()
    {
        QFETCH(bool, isWritten);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        auto published = publishPlayer();
        QVERIFY(published);
        if (isWritten)
            published->info.setNowPlayingInfo({title, artist, std::nullopt});

        const auto result = playerctl(*published,
                                      {QStringLiteral("metadata"), QStringLiteral("--format"),
                                       QStringLiteral("[{{xesam:title}}][{{xesam:artist}}][{{mpris:artUrl}}]")});
        QCOMPARE(result.exitCode, 0);
        // No row has a picture, so the last pair of brackets stays empty: the "empty selection"
        // row expects "[][0 items][]". Passing both texts to one arg() call keeps a percent sign
        // in the title from being taken for a placeholder.
        QCOMPARE(result.output, QStringLiteral("[%1][%2][]").arg(title, artist));
    }

    void artworkIsOfferedAsAFile()
    {
        auto published = publishPlayer();
        QVERIFY(published);
        // Width and height differ, so a file written with the two swapped would fail the size
        // check.
        QImage picture(64, 48, QImage::Format_ARGB32);
        picture.fill(Qt::darkBlue);
        published->info.setNowPlayingInfo({QStringLiteral("Current Mix"), QStringLiteral("3 items"), picture});

        const auto first = playerctl(*published, {QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")});
        QCOMPARE(first.exitCode, 0);
        const QUrl address(first.output);
        QVERIFY2(address.isLocalFile(), qPrintable(first.output));
        const QImage written(address.toLocalFile());
        QCOMPARE(written.size(), picture.size());
        // An exact colour match requires the picture to be stored without loss.
        QCOMPARE(written.pixelColor(10, 10), QColor(Qt::darkBlue));

        // A different picture gets a new address; the same one keeps it.
        picture.fill(Qt::darkRed);
        published->info.setNowPlayingInfo({QStringLiteral("Current Mix"), QStringLiteral("3 items"), picture});
        const auto second = playerctl(*published, {QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")});
        // A client that caches artwork by address would go on showing the old picture if the
        // address stayed the same.
        QVERIFY(second.output != first.output);
        QCOMPARE(QImage(QUrl(second.output).toLocalFile()).pixelColor(10, 10), QColor(Qt::darkRed));
        // Title and artist change while the picture does not, which shows that the address depends
        // on the picture alone.
        published->info.setNowPlayingInfo({QStringLiteral("Moon"), QStringLiteral("1 item"), picture});
        QCOMPARE(playerctl(*published, {QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")}).output,
                 second.output);
    }

    void statusFollowsThePlaybackState_data()
    {
        QTest::addColumn<NowPlayingPlaybackState>("state");
        QTest::addColumn<QString>("status");

        QTest::newRow("stopped") << NowPlayingPlaybackState::stopped << QStringLiteral("Stopped");
        QTest::newRow("playing") << NowPlayingPlaybackState::playing << QStringLiteral("Playing");
        QTest::newRow("paused") << NowPlayingPlaybackState::paused << QStringLiteral("Paused");
    }

    void statusFollowsThePlaybackState()
    {
        QFETCH(NowPlayingPlaybackState, state);
        QFETCH(QString, status);
        auto published = publishPlayer();
        QVERIFY(published);
        published->info.setPlaybackState(state);

        const auto result = playerctl(*published, {QStringLiteral("status")});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output, status);
    }

    // Play, pause and stop (a pause: the app has no stopped state) reach the
    // app as commands of their own; the controls it does not offer do nothing.
    void playPauseAndStopReachTheApp()
    {
        auto published = publishPlayer();
        QVERIFY(published);

        // Each playerctl run ends before the next begins, so the order of the log is fixed. The
        // exit codes are not checked, because a client may report failure for a control the player
        // does not offer.
        for (const QStringList &command : {QStringList{QStringLiteral("play-pause")},
                                           {QStringLiteral("play")},
                                           {QStringLiteral("pause")},
                                           {QStringLiteral("stop")},
                                           {QStringLiteral("next")},
                                           {QStringLiteral("previous")},
                                           {QStringLiteral("position"), QStringLiteral("30")}})
            playerctl(*published, command);
        // Seven client commands leave four entries: play-pause gives "toggle", play gives "play",
        // pause and stop both give "pause", and next, previous and position add nothing.
        QCOMPARE(published->commandsRun, QStringList({"toggle", "play", "pause", "pause"}));
    }

    void clientsFollowChanges()
    {
        auto published = publishPlayer();
        QVERIFY(published);
        published->info.setNowPlayingInfo({QStringLiteral("Rain"), QStringLiteral("1 item"), std::nullopt});

        QProcess follower;
        follower.start(QStringLiteral("playerctl"),
                       {QStringLiteral("--player=") + published->playerName, QStringLiteral("--follow"),
                        QStringLiteral("metadata"), QStringLiteral("--format"),
                        QStringLiteral("{{xesam:title}}|{{xesam:artist}}|{{status}}")});
        QVERIFY(follower.waitForStarted());
        // Collects all output so far, because one read may end in the middle of a line.
        QString seen;
        // qWaitFor keeps the event loop running, which the player needs to answer the follower's
        // bus calls. The line may stand anywhere in the output, so intermediate lines do no harm,
        // such as one printed between two property changes.
        const auto waitForLine = [&](const QString &line) {
            return QTest::qWaitFor(
                [&] {
                    seen += QString::fromUtf8(follower.readAllStandardOutput());
                    return seen.split(QLatin1Char('\n')).contains(line);
                },
                30'000);
        };

        // "Stopped" is what clients see before the app has set any playback state.
        QVERIFY2(waitForLine(QStringLiteral("Rain|1 item|Stopped")), qPrintable(seen));
        published->info.setNowPlayingInfo({QStringLiteral("Rain & Wind"), QStringLiteral("2 items"), std::nullopt});
        QVERIFY2(waitForLine(QStringLiteral("Rain & Wind|2 items|Stopped")), qPrintable(seen));
        published->info.setPlaybackState(NowPlayingPlaybackState::playing);
        QVERIFY2(waitForLine(QStringLiteral("Rain & Wind|2 items|Playing")), qPrintable(seen));
        // With --follow playerctl does not end by itself. Waiting after the kill lets the process
        // finish before its QProcess is destroyed.
        follower.kill();
        follower.waitForFinished();
    }

    void describesItselfToTheDesktop()
    {
        auto published = publishPlayer();
        QVERIFY(published);
        // gdbus prints the properties as one text, with entries such as 'CanRaise': <false>. The
        // checks look for single entries in it, so their order does not matter.
        const auto getAll = [&](const QString &interface) {
            return runBusClient(QStringLiteral("gdbus"),
                                {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                                 QStringLiteral("org.mpris.MediaPlayer2.") + published->playerName,
                                 QStringLiteral("--object-path"), MprisPlayer::objectPath, QStringLiteral("--method"),
                                 QStringLiteral("org.freedesktop.DBus.Properties.GetAll"), interface})
                .output;
        };

        // CanRaise is false here because no raise function has been set;
        // raiseBringsTheWindowForward() covers the other case.
        const QString root = getAll(QStringLiteral("org.mpris.MediaPlayer2"));
        for (const char *entry : {"'Identity': <'Lunavendrel'>", "'DesktopEntry': <'org.lunavendrel.Lunavendrel'>",
                                  "'CanRaise': <false>", "'CanQuit': <false>", "'HasTrackList': <false>"})
            QVERIFY2(root.contains(QLatin1String(entry)), qPrintable(entry + (" in " + root)));

        // Play and pause are offered even though no now playing information has been written yet.
        const QString player = getAll(MprisPlayer::playerInterface);
        for (const char *entry : {"'CanPlay': <true>", "'CanPause': <true>", "'CanGoNext': <false>",
                                  "'CanGoPrevious': <false>", "'CanSeek': <false>", "'CanControl': <true>"})
            QVERIFY2(player.contains(QLatin1String(entry)), qPrintable(entry + (" in " + player)));
    }

    // The desktop's Raise reaches the window once the app gives the player a way to raise it.
    void raiseBringsTheWindowForward()
    {
        auto published = publishPlayer();
        QVERIFY(published);
        int raiseCount = 0;
        // Set after publishing, so CanRaise has to follow the change on a player that is already
        // on the bus.
        published->player->setRaise([&raiseCount] { ++raiseCount; });
        const auto call = [&](const QString &method, const QStringList &arguments) {
            return runBusClient(QStringLiteral("gdbus"),
                                QStringList{QStringLiteral("call"), QStringLiteral("--session"),
                                            QStringLiteral("--dest"),
                                            QStringLiteral("org.mpris.MediaPlayer2.") + published->playerName,
                                            QStringLiteral("--object-path"), MprisPlayer::objectPath,
                                            QStringLiteral("--method"), method}
                                    + arguments);
        };

        const QString canRaise = call(QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                                      {QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("CanRaise")})
                                     .output;
        QVERIFY2(canRaise.contains(QLatin1String("<true>")), qPrintable(canRaise));
        call(QStringLiteral("org.mpris.MediaPlayer2.Raise"), {});
        // Polled, so the test does not depend on the callback having run by the time gdbus
        // returns.
        QTRY_COMPARE(raiseCount, 1);
    }

    void aSecondRunTakesAnInstanceName()
    {
        auto first = publishPlayer();
        QVERIFY(first);
        const QString name = first->player->serviceName();

        // A bus name belongs to one connection, so a second connection plays the part of a second
        // running app.
        auto secondBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second run"));
        NowPlayingInfoCenter info;
        RemoteCommandCenter commands;
        MprisPlayer second(info, commands, ArtworkFiles(first->artworkDirectory.path()));
        // Publishing succeeds although the name is taken: the player falls back to the name plus
        // ".instance" and the process id. With process id 4321 the name would end in
        // ".instance4321".
        QVERIFY(second.publish(secondBus, name));
        QCOMPARE(second.serviceName(),
                 name + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid()));

        MprisPlayer offTheBus(info, commands, ArtworkFiles(first->artworkDirectory.path()));
        // A QDBusConnection made from an unknown name is not connected. Publishing on it must
        // report failure and leave the service name empty.
        QVERIFY(!offTheBus.publish(QDBusConnection(QStringLiteral("no such connection"))));
        QVERIFY(offTheBus.serviceName().isEmpty());
    }

    void commandsFromOtherThreadsRunOnTheMainThread()
    {
        RemoteCommandCenter commands;
        QThread *ranOn = nullptr;
        commands.togglePlayPauseCommand().addTarget([&] { ranOn = QThread::currentThread(); });
        // The join ends the other thread before the check, so perform() has returned by then. The
        // handler still needs this thread's event loop, which QTRY_COMPARE runs; until then ranOn
        // is null.
        std::thread([&] { commands.togglePlayPauseCommand().perform(); }).join();
        QTRY_COMPARE(ranOn, QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(MprisPlayerTest)
#include "tst_mprisplayer.moc"
