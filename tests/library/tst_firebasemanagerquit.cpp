#include "FakeHostedServer.h"

#include "library/DataController.h"
#include "library/FirebaseManager.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/RestDocumentDatabase.h"
#include "platform/hosted/RestFileStorage.h"
#include "platform/store/ObjectContext.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Quitting the app while the sync and a download wait for a silent service:
// the app's event loop ends, the sync is over with it, and the download
// leaves no file behind.
class TestFirebaseManagerQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitEndsSyncAndDownloads()
    {
        QTemporaryDir root;
        DataLocations::setRoot(root.path());
        // Accepts connections and never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        FakeHostedServer server;
        ServicesConfiguration configuration = server.configuration();
        configuration.documentDatabaseAddress = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        configuration.fileStorageAddress = configuration.documentDatabaseAddress;
        HostedServices::setConfiguration(configuration);
        Console::setSink([](const QString &) {});

        RestDocumentDatabase database;
        RestFileStorage storage;
        DataController data;
        FirebaseManager manager(&database, &storage);
        const QFuture<void> sync = manager.syncSounds(data.container()->viewContext());
        manager.downloadFile(QStringLiteral("X"), QStringLiteral("mp3"));

        QTimer::singleShot(200, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();

        QVERIFY(sync.isFinished());
        QVERIFY(QDir(DataLocations::libraryDirectory() + QStringLiteral("/sounds/X")).isEmpty());
        Console::setSink({});
        HostedServices::setConfiguration(std::nullopt);
        DataLocations::setRoot({});
    }
};

QTEST_GUILESS_MAIN(TestFirebaseManagerQuit)
#include "tst_firebasemanagerquit.moc"
