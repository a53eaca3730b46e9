/*
 * Runs the built app as a child process against a fake server living in the test process, then
 * inspects what the run left behind. The two sides share a services file and a data directory,
 * both inside one temporary directory. Once the child has exited, the test points its own data
 * root at that directory and opens the store there, so every check on sounds, icons and settings
 * reads the child's results.
 */
#include "FakeHostedServer.h"
#include "TestFiles.h"

#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/files/DataLocations.h"
#include "platform/settings/UserDefaults.h"
#include "platform/store/ObjectContext.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The app started headless against in-process hosted services ends with the
// hosted sounds in its store and their icons on disk; documents with names of
// megabytes are left out and the window draws all the same.
class TestHostedAppRun : public QObject
{
    Q_OBJECT

private slots:
    void appSyncsTheHostedCatalogue()
    {
        FakeHostedServer server;
        QVERIFY(server.loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        // The ids become LONG1000000 and LONG10000000, the number being the length of the name;
        // the shared prefix is what the loop over stored sounds looks for.
        for (const int length : {1'000'000, 10'000'000}) {
            const QString id = QStringLiteral("LONG%1").arg(length);
            server.putDocument(
                QStringLiteral("sounds"), id,
                {{QStringLiteral("id"), QJsonObject{{QStringLiteral("stringValue"), id}}},
                 {QStringLiteral("name"), QJsonObject{{QStringLiteral("stringValue"), QString(length, u'w')}}},
                 {QStringLiteral("lastModifiedDate"), QJsonObject{{QStringLiteral("doubleValue"), 99}}}});
        }
        QTemporaryDir dir;
        const QString servicesFile = dir.filePath(QStringLiteral("services.json"));
        QVERIFY(TestFiles::write(servicesFile, server.configuration().toJson()));

        QProcess app;
        // With both channels merged, readAll() also returns standard error, so the exit message
        // and the API key check cover everything the app printed.
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(LUNAVENDREL_APP_EXECUTABLE),
                  {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
                   QStringLiteral("--services-config"), servicesFile, QStringLiteral("--screenshot"),
                   dir.filePath(QStringLiteral("window.png")), QStringLiteral("--after"), QStringLiteral("5")});
        // The server answers from this thread's event loop while the app runs.
        QTRY_VERIFY_WITH_TIMEOUT(app.state() == QProcess::NotRunning, 60000);
        const QByteArray output = app.readAll();
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, output.constData());
        QVERIFY2(!output.contains(FakeHostedServer::apiKey.toUtf8()), output.constData());

        // Same path as the --data-dir argument, set before the controller is created so that it
        // opens the store the app wrote.
        DataLocations::setRoot(dir.filePath(QStringLiteral("data")));
        DataController data;
        const QList<Sound *> sounds = data.container()->viewContext()->fetch<Sound>(Sound::fetchRequest());
        QStringList hosted;
        for (Sound *sound : sounds) {
            const QString id = sound->safeID();
            QVERIFY2(!id.startsWith(QLatin1String("LONG")), qPrintable(id));
            // Sounds with other ids are passed over, so extra entries in the store do not fail the
            // test.
            if (id == QLatin1String("RAIN") || id == QLatin1String("CHOIR") || id == QLatin1String("FOREST")) {
                hosted.append(id);
                QVERIFY2(QFile::exists(sound->localIconFileURL().toLocalFile()),
                         qPrintable(sound->localIconFileURL().toLocalFile()));
            }
        }
        // Sorting makes the comparison independent of fetch order; a sound stored twice would
        // still fail it, as the list would hold four ids.
        hosted.sort();
        QCOMPARE(hosted, (QStringList{"CHOIR", "FOREST", "RAIN"}));
        QVERIFY(UserDefaults::lastSoundsUpdateDate().has_value());
        DataLocations::setRoot({});
    }
};

QTEST_GUILESS_MAIN(TestHostedAppRun)
#include "tst_hostedapprun.moc"
