#include "FakeHostedServer.h"

#include "app/StartupTask.h"
#include "library/DataController.h"
#include "library/FirebaseManager.h"
#include "library/Sound.h"
#include "platform/bundle/Bundle.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/RestDocumentDatabase.h"
#include "platform/hosted/RestFileStorage.h"
#include "platform/settings/UserDefaults.h"
#include "platform/store/ObjectContext.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The start-up task waits for the window's first frame, then imports the
// built-in catalogue on the main thread and syncs the hosted one.
class TestStartupTask : public QObject
{
    Q_OBJECT

private slots:
    void importAndSyncRunOnceAfterTheFirstFrame();
};

void TestStartupTask::importAndSyncRunOnceAfterTheFirstFrame()
{
    QTemporaryDir root, package;
    DataLocations::setRoot(root.path());
    Bundle::setResourceDirectory(package.path());
    DataController controller;
    ObjectContext *context = controller.container()->viewContext();
    FakeHostedServer server;
    QVERIFY(server.loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
    HostedServices::setConfiguration(server.configuration());
    RestDocumentDatabase database;
    RestFileStorage storage;
    FirebaseManager firebaseManager(&database, &storage);

    QQuickWindow window;
    window.resize(100, 100);
    StartupTask task(context, &firebaseManager);
    QSignalSpy finished(&task, &StartupTask::finished);
    task.startAfterFirstFrame(&window);
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QCOMPARE(context->fetch<Sound>(Sound::fetchRequest()).size(), 0);

    window.show();
    QVERIFY(finished.wait(30000));
    // The built-in table and the three hosted sounds.
    QCOMPARE(context->fetch<Sound>(Sound::fetchRequest()).size(), 115);
    // The next sync asks for what the catalogue changed after its latest change.
    QCOMPARE(UserDefaults::lastSoundsUpdateDate(), std::optional<double>(1730000300.0));
    QVERIFY(!context->hasChanges());

    // Later frames do not run it again.
    window.update();
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(server.countRequests(FakeHostedServer::Route::RunQuery), 1);
    HostedServices::setConfiguration(std::nullopt);
    DataLocations::setRoot({});
    Bundle::setResourceDirectory({});
}

QTEST_MAIN(TestStartupTask)
#include "tst_startuptask.moc"
