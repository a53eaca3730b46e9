#include "FakeHostedServer.h"
#include "LinkedFolders.h"
#include "TestFiles.h"

#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentContainer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

// A link planted anywhere in the data root leads nothing outside it: the app
// launched on the root, with a catalogue sync that withdraws a stored sound
// and brings new ones with icons, leaves the folder the link names as it was.
class TestLinkedDataRoot : public QObject
{
    Q_OBJECT

private slots:
    void nothingOutsideChanges_data()
    {
        QTest::addColumn<QString>("link");
        // Without its store the app fetches no sounds and makes no query.
        QTest::addColumn<bool>("storeLoads");
        QTest::addColumn<int>("exitCode");

        QTest::newRow("no link: the withdrawn sound's folder goes") << QString() << true << 0;
        // The app does not run without its lock, and says why.
        QTest::newRow("Library") << u"Library"_s << false << 1;
        QTest::newRow("Library/sounds") << u"Library/sounds"_s << true << 0;
        QTest::newRow("a new sound's folder") << u"Library/sounds/RAIN"_s << true << 0;
        QTest::newRow("a withdrawn sound's folder") << u"Library/sounds/WITHDRAWN"_s << true << 0;
        QTest::newRow("inside a withdrawn sound's folder") << u"Library/sounds/WITHDRAWN/inner"_s << true << 0;
        QTest::newRow("Application Support") << u"Library/Application Support"_s << false << 0;
        QTest::newRow("Preferences") << u"Library/Preferences"_s << true << 0;
        QTest::newRow("settings.json") << u"Library/Preferences/settings.json"_s << true << 0;
    }

    void nothingOutsideChanges()
    {
        QFETCH(QString, link);
        QFETCH(bool, storeLoads);
        QFETCH(int, exitCode);

        FakeHostedServer server;
        QVERIFY(server.loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        QTemporaryDir dir;
        const QString root = dir.filePath(u"data"_s);
        const QString outside = dir.filePath(u"outside"_s);
        const QString servicesFile = dir.filePath(u"services.json"_s);
        QVERIFY(TestFiles::write(servicesFile, server.configuration().toJson()));

        // A returning user's root: the withdrawn sound stored with its files.
        DataLocations::setRoot(root);
        {
            DataController data;
            ObjectContext *context = data.container()->viewContext();
            auto *sound = context->insertNew<Sound>();
            sound->setId(u"WITHDRAWN"_s);
            sound->setLocalIconFilePath(u"sounds/WITHDRAWN/WITHDRAWN.png"_s);
            QVERIFY(context->save());
        }
        DataLocations::setRoot({});
        QVERIFY(TestFiles::write(root + u"/Library/sounds/WITHDRAWN/WITHDRAWN.png"_s, "withdrawn icon"));
        QVERIFY(TestFiles::write(root + u"/Library/sounds/WITHDRAWN/inner/keep"_s, "kept"));
        QVERIFY(TestFiles::write(root + u"/Library/Preferences/settings.json"_s, R"({"isFirstLaunch": false})"));
        QVERIFY(TestFiles::write(outside + u"/unrelated"_s, "unrelated"));

        if (!link.isEmpty())
            QVERIFY(LinkedFolders::plant(root, link, outside));
        const QMap<QString, QByteArray> before = LinkedFolders::checksums(outside);

        QProcess app;
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(LUNAVENDREL_APP_EXECUTABLE),
                  {u"--data-dir"_s, root, u"--services-config"_s, servicesFile});
        // The withdrawal is done before the query for new sounds goes out.
        const auto isSynced = [&] {
            return server.countRequests(FakeHostedServer::Route::GetDocument) > 0
                && (!storeLoads || server.countRequests(FakeHostedServer::Route::RunQuery) > 0);
        };
        // The server answers from this thread's event loop while the app runs.
        QTRY_VERIFY_WITH_TIMEOUT(app.state() == QProcess::NotRunning || isSynced(), 60'000);
        if (app.state() != QProcess::NotRunning)
            ::kill(pid_t(app.processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(app.state() == QProcess::NotRunning, 60'000);
        const QByteArray output = app.readAll();
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == exitCode, output.constData());

        QCOMPARE(LinkedFolders::checksums(outside), before);
        if (link.isEmpty())
            QVERIFY(!QFileInfo::exists(root + u"/Library/sounds/WITHDRAWN"_s));
    }
};

QTEST_GUILESS_MAIN(TestLinkedDataRoot)
#include "tst_linkeddataroot.moc"
