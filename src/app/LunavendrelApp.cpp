#include "app/LunavendrelApp.h"

#include "app/AudioSessionSetup.h"
#include "app/AuthenticationManager.h"
#include "app/RootViewState.h"
#include "components/AppFonts.h"
#include "components/BackgroundQueue.h"
#include "components/EscapeKey.h"
#include "components/InputModality.h"
#include "components/TabBarController.h"
#include "components/TabEnvironment.h"
#include "engagement/NotificationsManager.h"
#include "engine/AppExit.h"
#include "engine/EngineEnvironment.h"
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/FirebaseManager.h"
#include "library/LibraryEnvironment.h"
#include "platform/console/Console.h"
#include "platform/device/Badge.h"
#include "platform/hosted/AnalyticsConfiguration.h"
#include "platform/hosted/AnalyticsLogging.h"
#include "platform/hosted/ProductAnalytics.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/StoreEnvironment.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUuid>

namespace {

// How long the exit waits for events on their way to their client: that is
// work in memory, never the network's.
constexpr int exitHandOverLimitMs = 100;

void initializeProductAnalytics()
{
    QString error;
    const auto configuration = AnalyticsConfiguration::fromPackage(&error);
    if (!configuration) {
        Console::printError(error);
        return;
    }
    ProductAnalytics::Options options;
    options.projectToken = configuration->projectToken;
    options.flushInterval = std::chrono::seconds(60);
    options.instanceName = QUuid::createUuid().toString(QUuid::WithoutBraces);
    options.serverAddress = [address = configuration->serverAddress] { return address; };
    ProductAnalytics::initialize(std::move(options));
}

LunavendrelApp *runningApp = nullptr;

// A quit waits on no host: events still on their way reach their client,
// and each client writes what it holds to its queue on disk and stops, an
// upload in progress left unfinished. The next launch sends the queue, and the
// service drops an event it already took.
void keepAnalyticsForTheNextLaunch()
{
    backgroundQueue().waitForDone(exitHandOverLimitMs);
    AnalyticsLogging::finish();
    ProductAnalytics::releaseMainInstance();
}

} // namespace

LunavendrelApp::LunavendrelApp(const QString &servicesConfigFile, AuthenticationClient *authenticationClient,
                               QObject *parent)
    : QObject(parent)
    , m_authenticationClient(authenticationClient)
    , m_appDelegate(servicesConfigFile)
{
    setUpAudioSession(UserDefaults::isOutsideAudioAllowed());
    initializeProductAnalytics();

    // A "Close App" timer ends the process without tearing anything down:
    // what the running app still holds goes out first.
    static const bool isWriteOutAdded = [] {
        AppExit::addWriteOut([] {
            if (runningApp)
                runningApp->writeOutBeforeExit();
        });
        return true;
    }();
    Q_UNUSED(isWriteOutAdded)
    runningApp = this;
}

LunavendrelApp::~LunavendrelApp()
{
    if (runningApp == this)
        runningApp = nullptr;
    keepAnalyticsForTheNextLaunch();
}

void LunavendrelApp::writeOutBeforeExit()
{
    // A settings write that found the disk full has one more try.
    SettingsStore::standard().writeUnwrittenValues();
    if (m_dataController)
        m_dataController->container()->viewContext()->save();
    keepAnalyticsForTheNextLaunch();
}

AppDelegate &LunavendrelApp::appDelegate()
{
    return m_appDelegate;
}

ScenePhase &LunavendrelApp::scenePhase()
{
    return m_scenePhase;
}

DataController &LunavendrelApp::dataController()
{
    if (!m_dataController)
        m_dataController = std::make_unique<DataController>();
    return *m_dataController;
}

QQuickWindow *LunavendrelApp::buildWindowContent(QQmlApplicationEngine &engine)
{
    EscapeKey::instance();
    // From the first key on, not from the first focus ring that asks: a
    // layer closed by the first key gives the focus on as the keyboard leads.
    InputModality::instance();
    ObjectContext *viewContext = dataController().container()->viewContext();
    if (!m_mixerEngine) {
        m_mixerEngine = std::make_unique<MixerEngine>();
        m_firebaseManager = std::make_unique<FirebaseManager>();
        m_tabBarController = std::make_unique<TabBarController>();
        RootViewState::Dependencies rootViewDependencies;
        rootViewDependencies.readIsPermissionNotDetermined
            = [](QObject *context, std::function<void(bool)> completion) {
                  NotificationsManager::getAuthorizationStatus(context, [completion](AuthorizationStatus status) {
                      completion(status == AuthorizationStatus::NotDetermined);
                  });
              };
        m_rootViewState = std::make_unique<RootViewState>(std::move(rootViewDependencies));
        // The mixer-bar rule follows the number of selected sounds.
        connect(m_mixerEngine.get(), &MixerEngine::selectedSoundsChanged, m_rootViewState.get(),
                [engine = m_mixerEngine.get(), state = m_rootViewState.get()] {
                    state->updateMixerBarVisibility(int(engine->selectedSounds().size()));
                });
    }

    // The app owns the state it hands the window; QML only borrows it.
    for (QObject *state : std::initializer_list<QObject *>{m_mixerEngine.get(), m_firebaseManager.get(),
                                                           m_tabBarController.get(), m_rootViewState.get()})
        QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    // The screens reach the four services through their environments.
    StoreEnvironment::instance()->setManagedObjectContext(viewContext);
    EngineEnvironment::instance()->setMixerEngine(m_mixerEngine.get());
    LibraryEnvironment::instance()->setFirebaseManager(m_firebaseManager.get());
    TabEnvironment::instance()->setTabBarController(m_tabBarController.get());
    engine.setInitialProperties({
        {QStringLiteral("rootViewState"), QVariant::fromValue(static_cast<QObject *>(m_rootViewState.get()))},
    });
    // The views are drawn in the Basic style. Left unset, Linux picks Fusion,
    // which loads Basic as well underneath it: two styles to load at start.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The app's QML modules are in the resources, under their URIs.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Lunavendrel/App/Main.qml")));
    auto *window
        = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constLast());
    m_window = window;
    if (window) {
        const QMetaProperty built
            = window->metaObject()->property(window->metaObject()->indexOfProperty("isContentBuilt"));
        connect(window, built.notifySignal(), this, QMetaMethod::fromSignal(&LunavendrelApp::windowContentBuilt));
        // The first frame has no text, so the fonts wait for it, and so does
        // the sign-in, whose keyring library would load before it. The frame
        // is swapped on the render thread; the fonts, the content and the
        // sign-in come on the main one, after what the first frame's other
        // listeners queued.
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        installFontsOnce();
                        if (m_window)
                            m_window->setProperty("isFirstFrameShown", true);
                        signInOnce();
                    },
                    Qt::QueuedConnection);
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    // Opening one of the app's notifications brings its window to the front.
    if (window)
        connect(&NotificationCenter::current(), &NotificationCenter::activationRequested, window,
                [this] { bringWindowForward(); });

    connect(&m_scenePhase, &ScenePhase::phaseChanged, this, &LunavendrelApp::scenePhaseChanged, Qt::UniqueConnection);
    return window;
}

bool LunavendrelApp::isWindowContentBuilt() const
{
    return m_window && m_window->property("isContentBuilt").toBool();
}

void LunavendrelApp::installFontsOnce()
{
    if (m_areFontsInstalled)
        return;
    installAppFonts();
    m_areFontsInstalled = true;
}

void LunavendrelApp::signInOnce()
{
    if (!m_authenticationManager)
        m_authenticationManager = std::make_unique<AuthenticationManager>(
            m_authenticationClient ? *m_authenticationClient : AuthenticationClient::shared());
}

void LunavendrelApp::bringWindowForward()
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void LunavendrelApp::scenePhaseChanged(ScenePhase::Phase phase)
{
    if (phase == ScenePhase::Phase::Active)
        Badge::setApplicationIconBadgeNumber(0);
}

MixerEngine *LunavendrelApp::mixerEngine() const
{
    return m_mixerEngine.get();
}

FirebaseManager *LunavendrelApp::firebaseManager() const
{
    return m_firebaseManager.get();
}

AuthenticationManager *LunavendrelApp::authenticationManager() const
{
    return m_authenticationManager.get();
}

TabBarController *LunavendrelApp::tabBarController() const
{
    return m_tabBarController.get();
}

RootViewState *LunavendrelApp::rootViewState() const
{
    return m_rootViewState.get();
}
