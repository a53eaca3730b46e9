/*
 * Builds the app object inside the test process and checks what its start-up, activations and
 * timed end do, and in which order. Local servers stand in for the hosted services, credentials
 * stay in memory and a sink catches the console text, so each stage can be compared exactly. The
 * app works on state shared by the whole process, which init and cleanup put back around each
 * test. An end of the process cannot be tested from within, so the executable starts itself again
 * and main picks the child's role from an environment variable.
 */
#include "QmlWarningFailures.h"
#include "RecordingServer.h"
#include "app/LunavendrelApp.h"
#include "components/FirebaseAnalyticsManager.h"
#include "components/MixpanelManager.h"
#include "components/TabEnvironment.h"
#include "engine/AppExit.h"
#include "engine/EngineEnvironment.h"
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/DataModel.h"
#include "library/FirebaseManager.h"
#include "library/LibraryEnvironment.h"
#include "library/Sound.h"
#include "platform/audio/AudioSession.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/Console.h"
#include "platform/device/Badge.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/AuthenticationClient.h"
#include "platform/hosted/CredentialStore.h"
#include "platform/hosted/ProductAnalytics.h"
#include "platform/hosted/ServicesConfiguration.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentContainer.h"
#include "platform/store/StoreEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "QmlPlugins.h"

namespace {

// The outcome rows store this setting and cleanup removes it, so no row's value reaches the next
// test.
const QString outsideAudioKey = QStringLiteral("isOutsideAudioAllowed");

// Hears the launcher-entry signals on its own connection to the session bus,
// only those this process sends: the other tests' apps share the bus.
class BadgeListener : public QObject
{
    Q_OBJECT

public:
    explicit BadgeListener(const QDBusConnection &bus)
        : m_bus(bus)
    {
        // The first argument is the unique bus name of this process's default connection, and the
        // empty path accepts any object. Qt matches the slot by its argument types, so update must
        // keep taking a string and a variant map.
        m_bus.connect(QDBusConnection::sessionBus().baseService(), QString(),
                      QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"), this,
                      SLOT(update(QString, QVariantMap)));
    }
    // One entry for each signal in order of arrival, repeats included, so a test can count resets
    // and not just see the last value.
    QList<qint64> counts;
    QStringList uris;

public slots:
    void update(const QString &uri, const QVariantMap &properties)
    {
        uris.append(uri);
        counts.append(properties.value(QStringLiteral("count")).toLongLong());
    }

private:
    QDBusConnection m_bus;
};

} // namespace

// Qt Test runs the slots in the order of their declaration, and all of them share one process and,
// apart from the child processes, one data root.
class TestLunavendrelApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void audioSessionOutcomes_data();
    void audioSessionOutcomes();
    // Expects that no store file exists yet in the shared data root, so a test that builds the
    // window must be declared after it.
    void startUpOrder();
    void badgeIsResetOnEveryActivation();
    void closeAppTimerWritesOutFirst_data();
    void closeAppTimerWritesOutFirst();

private:
    QString writeServicesConfig(const RecordingServer &server);

    QTemporaryDir m_dataRoot;
    // All console text since init, compared as a whole, so an unexpected extra line fails a test
    // as well.
    QString m_console;
};

// Set once, before any app object exists, since the app looks for its data and its bundled
// resources there.
void TestLunavendrelApp::initTestCase()
{
    DataLocations::setRoot(m_dataRoot.path());
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
}

void TestLunavendrelApp::init()
{
    // These objects outlive the LunavendrelApp of a test. Without the reset, a session made active
    // by one row would still be active in the next, and startUpOrder would find services already
    // configured.
    AudioSession::sharedInstance().reset();
    HostedServices::setConfiguration(std::nullopt);
    RemoteNotifications::reset();
    m_console.clear();
    Console::setSink([this](const QString &text) { m_console += text; });
}

void TestLunavendrelApp::cleanup()
{
    // The sink holds a pointer to this test object, so it is taken off as soon as the test is
    // over.
    Console::setSink({});
    SettingsStore::standard().remove(outsideAudioKey);
}

// Writes the addresses of the local server where the app can load them, and returns the path for
// the app's constructor. The file is closed on return, so its bytes are complete when the app
// reads it.
QString TestLunavendrelApp::writeServicesConfig(const RecordingServer &server)
{
    const QString path = m_dataRoot.filePath(QStringLiteral("services.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(server.configuration().toJson());
    return path;
}

void TestLunavendrelApp::audioSessionOutcomes_data()
{
    // An invalid QVariant stands for a setting that was never stored, which must act like false.
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("categoryFailure");
    QTest::addColumn<QString>("activationFailure");
    QTest::addColumn<AudioSession::Category>("category");
    QTest::addColumn<bool>("mixesWithOthers");
    QTest::addColumn<bool>("isActive");
    QTest::addColumn<QString>("console");

    using C = AudioSession::Category;
    QTest::newRow("setting missing") << QVariant() << QString() << QString() << C::Playback << false << true
                                     << QString();
    QTest::newRow("setting false") << QVariant(false) << QString() << QString() << C::Playback << false << true
                                   << QString();
    QTest::newRow("setting true") << QVariant(true) << QString() << QString() << C::Playback << true << true
                                  << QString();
    // Both failures are set, but only the first may be told: once the category is refused,
    // activation is not tried. The category and its options then stay as they were after the
    // reset.
    QTest::newRow("category fails: no activation")
        << QVariant(true) << QStringLiteral("The category could not be set.") << QStringLiteral("never reached")
        << C::SoloAmbient << false << false << QStringLiteral("\n❌ Error: The category could not be set.\n\n");
    // A failed activation does not undo the step before it, so the category is Playback although
    // the session is not active.
    QTest::newRow("activation fails") << QVariant() << QString()
                                      << QStringLiteral("The session could not be activated.") << C::Playback << false
                                      << false << QStringLiteral("\n❌ Error: The session could not be activated.\n\n");
}

void TestLunavendrelApp::audioSessionOutcomes()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, categoryFailure);
    QFETCH(QString, activationFailure);
    QFETCH(AudioSession::Category, category);
    QFETCH(bool, mixesWithOthers);
    QFETCH(bool, isActive);
    QFETCH(QString, console);

    SettingsStore::standard().setValue(outsideAudioKey, setting);
    AudioSession &session = AudioSession::sharedInstance();
    // Both failures are in place before the app is made, because its constructor sets up the
    // session.
    session.setCategoryFailure(categoryFailure);
    session.setActivationFailure(activationFailure);

    // The constructor is all that is tested here; no launch and no window follow.
    LunavendrelApp app;
    QCOMPARE(session.category(), category);
    QCOMPARE(session.categoryOptions().testFlag(AudioSession::MixWithOthers), mixesWithOthers);
    QCOMPARE(session.isActive(), isActive);
    // Exact text: a success prints nothing, and a failure prints its one message.
    QCOMPARE(m_console, console);
    // Start-up goes on: the analytics client is there whatever the session did.
    QVERIFY(ProductAnalytics::mainInstance());
}

// Walks through start-up one stage at a time. At each stage it checks what must be there and also
// what must not be there yet, so work that moves to an earlier stage fails the test.
void TestLunavendrelApp::startUpOrder()
{
    RecordingServer server;
    // Each request gets a server error, so the sign-in at the end fails and the start-up has to do
    // without it.
    server.setAnswer([](const RecordingServer::Request &) { return RecordingServer::Answer{500, {}}; });
    // The memory store keeps the test off the real keyring. The client is declared before the app,
    // which is given a pointer to it, so it is destroyed after the app.
    AuthenticationClient signIn(std::make_unique<MemoryCredentialStore>());
    LunavendrelApp app(writeServicesConfig(server), &signIn);

    // The app value: audio session and analytics, nothing of the launch yet.
    QVERIFY(AudioSession::sharedInstance().isActive());
    QVERIFY(ProductAnalytics::mainInstance());
    // The path of the configuration was already handed to the constructor, but nothing may take
    // effect before the launch.
    QVERIFY(!HostedServices::configuration());
    QVERIFY(!NotificationCenter::current().delegate());
    QVERIFY(!RemoteNotifications::isRegistrationRequested());

    // The launch: services, delegates, registration; no window objects yet.
    QVERIFY(app.appDelegate().applicationDidFinishLaunching());
    QCOMPARE(HostedServices::configuration()->signInAddress, server.address());
    QCOMPARE(Messaging::messaging().delegate(), &app.appDelegate());
    QCOMPARE(NotificationCenter::current().delegate(), &app.appDelegate());
    QCOMPARE(RemoteNotifications::delegate(), &app.appDelegate());
    QVERIFY(RemoteNotifications::isRegistrationRequested());
    QVERIFY(!QFile::exists(DataLocations::storeFile()));
    QVERIFY(!app.mixerEngine());
    QVERIFY(!app.firebaseManager());
    QVERIFY(!app.authenticationManager());
    // The services are configured by now, yet no request has gone out.
    QVERIFY(server.requests().isEmpty());

    // The window: the store, then the root view's objects, whose sign-in
    // finds the services configured.
    QQmlApplicationEngine engine;
    // Set before the content is built, so warnings from loading the views count too.
    failTestsOnQmlWarnings(engine);
    QQuickWindow *window = app.buildWindowContent(engine);
    QVERIFY(window);
    QVERIFY(QFile::exists(DataLocations::storeFile()));
    // The views reach these objects through the environment singletons. Comparing the pointers
    // shows that they get the app's own objects and not second ones.
    QCOMPARE(StoreEnvironment::instance()->managedObjectContext(), app.dataController().container()->viewContext());
    QVERIFY(app.mixerEngine());
    QCOMPARE(EngineEnvironment::instance()->mixerEngine(), app.mixerEngine());
    QVERIFY(app.firebaseManager());
    QCOMPARE(LibraryEnvironment::instance()->firebaseManager(), app.firebaseManager());
    QVERIFY(app.tabBarController());
    QCOMPARE(TabEnvironment::instance()->tabBarController(), app.tabBarController());
    // The sign-in, and the keyring it reads, wait for the first frame.
    QVERIFY(!app.authenticationManager());
    // The macro turns the event loop while it waits, which is what lets the first frame and the
    // work after it happen.
    QTRY_VERIFY(app.authenticationManager());
    QTRY_COMPARE(server.requests().size(), 1);
    // A new account is asked for, as the credential store starts empty.
    QCOMPARE(server.requests().constFirst().path, QStringLiteral("/v1/accounts:signUp"));

    // The push client hands its token over once the delegate is set; a failed sign-in prints nothing.
    QTRY_VERIFY(m_console.startsWith(QStringLiteral("Device token:  [\"token\": \"…")));
    // A single line break means that the token line is the only output; a message about the
    // sign-in would add more.
    QCOMPARE(m_console.count(QLatin1Char('\n')), 1);
}

void TestLunavendrelApp::badgeIsResetOnEveryActivation()
{
    // A connection of its own, under its own name, so that the signals cross the bus to reach the
    // listener.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("badge-listener"));
    if (!bus.isConnected())
        QSKIP("No session bus to carry the launcher-entry signal.");
    BadgeListener listener(bus);

    AuthenticationClient signIn(std::make_unique<MemoryCredentialStore>());
    LunavendrelApp app(QString(), &signIn);
    QQmlApplicationEngine engine;
    failTestsOnQmlWarnings(engine);
    QVERIFY(app.buildWindowContent(engine));

    // The test alone moves the phase: the platform's own activation of the
    // window would come at a time of its choosing.
    ScenePhase &phase = app.scenePhase();
    QObject::disconnect(qGuiApp, &QGuiApplication::applicationStateChanged, &phase, nullptr);
    // Starts from inactive, so that the first state in the list below is a real change to active.
    phase.applyApplicationState(Qt::ApplicationInactive);
    // Signals of one sender arrive in order: once a marker count is heard,
    // every reset of the start-up has been heard too.
    Badge::setApplicationIconBadgeNumber(7);
    // The 7 is a marker: the resets expected from the app are 0, so it cannot be mistaken for one
    // of them.
    QTRY_VERIFY(listener.counts.contains(7));
    listener.counts.clear();

    // Active is entered three times: from inactive, from hidden and from inactive again. The other
    // changes must send nothing, which gives the three zeros expected below.
    const QList<Qt::ApplicationState> states{Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden,
                                             Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationActive};
    for (Qt::ApplicationState state : states)
        phase.applyApplicationState(state);
    // One reset per change to active, the badge already 0 or not.
    QTRY_COMPARE(listener.counts, (QList<qint64>{0, 0, 0}));
    QCOMPARE(listener.uris.constLast(), Badge::applicationUri());
    // A connection opened by name stays in Qt's list until it is removed by that name.
    QDBusConnection::disconnectFromBus(QStringLiteral("badge-listener"));
}

void TestLunavendrelApp::closeAppTimerWritesOutFirst_data()
{
    QTest::addColumn<bool>("isAnswering");
    // In this row the server would accept the events, yet the closing app must not send them
    // either; in the other row connections are taken but nothing comes back.
    QTest::newRow("analytics server answers") << true;
    QTest::newRow("analytics server never answers") << false;
}

// A "Close App" timer ends the process at once whatever the analytics server
// does: it waits on no host, and the events go out at the next launch.
void TestLunavendrelApp::closeAppTimerWritesOutFirst()
{
    QFETCH(bool, isAnswering);
    RecordingServer server;
    server.setAnswer([](const RecordingServer::Request &) { return RecordingServer::Answer{200, "1", "text/plain"}; });
    // Takes connections and never answers.
    QTcpServer silent;
    // No port is given, so the system picks a free one; it is known only after this call, and the
    // address is built from it.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QUrl silentAddress(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    QTemporaryDir package;
    const auto writeAnalyticsConfiguration = [&](const QUrl &address) {
        QFile analytics(package.filePath(QStringLiteral("AnalyticsConfiguration.json")));
        QVERIFY(analytics.open(QIODevice::WriteOnly));
        analytics.write(QJsonDocument(QJsonObject{{QStringLiteral("projectToken"), QStringLiteral("0123456789abcdef")},
                                                  {QStringLiteral("serverAddress"), address.toString()}})
                            .toJson());
    };
    writeAnalyticsConfiguration(isAnswering ? server.address() : silentAddress);
    QTemporaryDir dataRoot;
    // Starts this same executable again. The variable's name picks the role in main, and its value
    // carries three lines: data root, package folder and silent address.
    const auto start = [&](QProcess &child, const char *run) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(run),
                           dataRoot.path() + QLatin1Char('\n') + package.path() + QLatin1Char('\n')
                               + silentAddress.toString());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
    };

    // The child tracks events, leaves a record unsaved and ends the way a
    // "Close App" timer does.
    QProcess child;
    // The parent only watches from here on: nothing the child leaves behind can come from this
    // process, as the data root and package are its own.
    start(child, "LV_CLOSE_APP_RUN");
    QByteArray output;
    // The text may arrive in pieces and the condition is tried again and again, so each try adds
    // to what has been read before.
    QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).contains("closing\n"), 30'000);
    // The clock starts when the child says that it is closing, so its start-up and the building of
    // its window do not count.
    QElapsedTimer closing;
    closing.start();
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 30'000);
    // Milliseconds of write-out; the limit leaves room for a loaded machine.
    QVERIFY2(closing.elapsed() < 3000, qPrintable(QString::number(closing.elapsed())));
    // Ending at once must still be a normal exit with 0, not a crash or a kill.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    // Opens the child's store by its path, now that the child has ended and nothing else uses it.
    PersistentContainer store(
        lunavendrelDataModel().name, lunavendrelDataModel(),
        dataRoot.filePath(QStringLiteral("Library/Application Support/LunavendrelDataModel.sqlite")));
    store.loadPersistentStores([](const QString &error) { QVERIFY(error.isEmpty()); });
    const QList<Sound *> sounds = store.viewContext()->fetch<Sound>(Sound::fetchRequest());
    QCOMPARE(sounds.size(), 1);
    // The child never saved this record itself, so finding it shows that closing wrote it out.
    QCOMPARE(sounds.constFirst()->safeID(), QStringLiteral("left-unsaved"));

    // Holds in both rows: even a server that answers gets nothing before the process ends.
    QVERIFY(server.requests().isEmpty());
    QProcess nextLaunch;
    // Both rows now point to the answering server, so the next launch can deliver what the first
    // one kept on disk.
    writeAnalyticsConfiguration(server.address());
    start(nextLaunch, "LV_NEXT_LAUNCH_RUN");
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 30'000);
    // The body is a JSON array of events, and the one tracked before the close comes first.
    QCOMPARE(
        QJsonDocument::fromJson(server.requests().constFirst().body).array().at(0)[QLatin1String("event")].toString(),
        QStringLiteral("Closed By Timer"));
    // The child would go on running until its own time limit, so it is ended once the request has
    // been seen.
    nextLaunch.kill();
    nextLaunch.waitForFinished();
}

// The child's role: builds the app as a later launch, leaves events and a record waiting, then
// closes. The settings are the three lines from the parent, in the order data root, package
// folder, silent address.
static int runClosedByTimer(const QStringList &settings)
{
    DataLocations::setRoot(settings.value(0));
    Bundle::setResourceDirectory(settings.value(1));
    // A later launch: the first one's introduction would send events of its own.
    SettingsStore::standard().setValue(QStringLiteral("isFirstLaunch"), false);
    // The hosted services never answer: the logging client has to give up too.
    ServicesConfiguration services = RecordingServer().configuration();
    // The temporary server only lends a filled-in configuration. Its addresses are replaced here
    // by the silent one, so no client gets an answer.
    const QUrl silent(settings.value(2));
    services.documentDatabaseAddress = services.fileStorageAddress = services.signInAddress = services.analyticsAddress
        = services.pushAddress = silent;
    HostedServices::setConfiguration(services);
    AuthenticationClient signIn(std::make_unique<MemoryCredentialStore>());
    LunavendrelApp app(QString(), &signIn);
    QQmlApplicationEngine engine;
    failTestsOnQmlWarnings(engine);
    app.buildWindowContent(engine);
    MixpanelManager::track(QStringLiteral("Closed By Timer"));
    FirebaseAnalyticsManager::logEvent(QStringLiteral("Closed By Timer"));
    // Inserted but not saved on purpose: only the write-out at closing can bring it into the
    // store.
    app.dataController().container()->viewContext()->insertNew<Sound>()->setId(QStringLiteral("left-unsaved"));
    std::fputs("closing\n", stdout);
    // Output to a pipe is held back until its buffer is full. Without the flush, the parent would
    // not see the line and its clock would not start.
    std::fflush(stdout);
    AppExit::closeApp();
}

// The launch after: the app runs until the test has seen what it sends.
static int runNextLaunch(const QStringList &settings)
{
    DataLocations::setRoot(settings.value(0));
    Bundle::setResourceDirectory(settings.value(1));
    // No services, no sign-in client and no window: the constructor already starts the analytics
    // client, which is all that the delivery needs.
    LunavendrelApp app(QString(), nullptr);
    // Ends the process even if the parent is gone and cannot kill it; 60 seconds is longer than
    // the 30 the parent waits for the request.
    QTimer::singleShot(std::chrono::seconds(60), qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

// The child roles are looked for before the test object is made. Otherwise a child would run the
// whole test again and start children of its own.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("LV_CLOSE_APP_RUN"))
        return runClosedByTimer(qEnvironmentVariable("LV_CLOSE_APP_RUN").split(QLatin1Char('\n')));
    if (qEnvironmentVariableIsSet("LV_NEXT_LAUNCH_RUN"))
        return runNextLaunch(qEnvironmentVariable("LV_NEXT_LAUNCH_RUN").split(QLatin1Char('\n')));
    TestLunavendrelApp test;
    // Runs the tests on the QGuiApplication made above, since they build real windows.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_lunavendrelapp.moc"
