#include "app/InstanceLock.h"
#include "app/LaunchOptions.h"
#include "app/LunavendrelApp.h"
#include "app/SceneGraphBackend.h"
#include "app/StartupTask.h"
#include "app/TerminationSignals.h"
#include "app/WindowInstanceName.h"
#include "app/WindowScreenshot.h"
#include "engine/AppExit.h"
#include "library/DataController.h"
#include "platform/DesktopEntry.h"
#include "platform/console/ApplicationIdentity.h"
#include "platform/console/Console.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/files/DataLocations.h"
#include "platform/media/SystemMediaServices.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTranslator>

#include <csignal>

#include "QmlPlugins.h"

int main(int argc, char *argv[])
{
    // A file-size limit (ulimit -f) makes a write fail as on a full disk,
    // which every writer tells and survives, instead of ending the app.
    std::signal(SIGXFSZ, SIG_IGN);
    setApplicationIdentity();
    // --help and --version need no display, data folder or running app: they
    // are answered before the window system is reached, by a plain
    // application that ends with the process (one made and gone before the
    // window's would leave Qt's accessibility without the window). When the
    // window system's own options (-platform, -display) are on the line, only
    // the application below knows them, and it answers.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString error;
    if (const auto options = parseLaunchOptions(arguments, &error);
        options && options->request != LaunchOptions::Request::Run) {
        const QCoreApplication console(argc, argv);
        Console::printOutput(launchOptionsAnswer(options->request));
        return 0;
    }

    QGuiApplication application(argc, argv);
    // The window's app id under Wayland (under X11, see WindowInstanceName).
    QGuiApplication::setDesktopFileName(DesktopEntry::name);
    // The interface texts in the user's language where the package has a
    // catalogue for it; the English sources otherwise.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("lunavendrel"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);

    const auto options = parseLaunchOptions(QCoreApplication::arguments().mid(1), &error);
    if (!options) {
        Console::printError(error);
        return 2;
    }
    if (options->request != LaunchOptions::Request::Run) {
        Console::printOutput(launchOptionsAnswer(options->request));
        return 0;
    }
    if (!options->dataDirectory.isEmpty())
        DataLocations::setRoot(options->dataDirectory);

    // One app per data root, before anything reads or writes in it.
    InstanceLock instanceLock;
    switch (instanceLock.acquire(&error)) {
    case InstanceLock::Outcome::Locked:
        break;
    case InstanceLock::Outcome::Activated:
        return 0;
    case InstanceLock::Outcome::InUse:
    // Without the lock another app could run the same data at once.
    case InstanceLock::Outcome::Refused:
        Console::printError(error);
        return 1;
    }

    Device::setMainScreen(options->device);

    // The start-up order: the app value, the launch callback, the window.
    LunavendrelApp app(options->servicesConfigFile);
    // The desktop's side of now playing, media keys and audio interruptions,
    // under the audio session the app value has set up; the media controls'
    // Raise brings the window forward as a later launch does.
    startSystemMediaServices(&application, [&app] { app.bringWindowForward(); });
    app.appDelegate().applicationDidFinishLaunching();
    // Every exit that skips the destructors gives the data root up last,
    // after the app's own write-out.
    AppExit::addWriteOut([&instanceLock] { instanceLock.release(); });
    // Ended from outside (log-out, kill, Ctrl+C), the app ends as "Close App"
    // does: pending changes written, analytics sent within their bound.
    TerminationSignals terminationSignals([](int) { AppExit::closeApp(); });

    // The window content loads the store, before any screen fetches.
    chooseSceneGraphBackend();
    QQmlApplicationEngine engine;
    auto *window = [&] {
        const WindowInstanceName instanceName(DesktopEntry::name);
        return app.buildWindowContent(engine);
    }();
    if (!window)
        return 1;
    // The window is the phone's screen.
    window->resize(qRound(Device::screenWidth()), qRound(Device::screenHeight()));
    // A later launch on this data root brings the window forward; answered
    // from the first frame on, which the bus's round trips would delay.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [&instanceLock, &app] {
            instanceLock.publish(QDBusConnection::sessionBus(), [&app] { app.bringWindowForward(); });
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // The launch's timing: the first frame, whatever it shows.
    if (options->printsFirstFrame) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &application,
            [] { Console::printOutput(QStringLiteral("first frame")); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    // The start-up task starts once the root view is on screen, the splash
    // or the onboarding over it; a screenshot, queued after it, always
    // follows the built-in import.
    StartupTask startupTask(app.dataController().container()->viewContext(), app.firebaseManager());
    const auto startOnceTheContentShows = [&startupTask, &options, window] {
        startupTask.startAfterFirstFrame(window);
        if (!options->screenshotFile.isEmpty())
            scheduleWindowScreenshot(window, options->screenshotFile, options->screenshotAfterSeconds);
    };
    if (app.isWindowContentBuilt())
        startOnceTheContentShows();
    else
        QObject::connect(&app, &LunavendrelApp::windowContentBuilt, &application, startOnceTheContentShows,
                         Qt::SingleShotConnection);
    const int status = QGuiApplication::exec();
    // A clean quit ends like "Close App": the same write-outs, then an exit
    // without the teardown of every object, which has nothing left to save.
    if (status == 0)
        AppExit::closeApp();
    return status;
}
