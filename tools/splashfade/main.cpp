/*
 * Saves pictures of the splash screen fading out: one shortly before the fade and three at set
 * times after it starts. The app state is prepared first, then the QML scene is loaded, and a
 * signal from the state starts the clock that the later pictures are timed by. The exit code is 2
 * when the tool cannot be set up, 1 when loading, saving or the warning check fails, and 0
 * otherwise.
 */
#include "ScratchData.h"
#include "ScreenTool.h"

#include "app/RootViewState.h"
#include "components/TabBarController.h"
#include "components/TabEnvironment.h"
#include "engine/EngineEnvironment.h"
#include "library/FirebaseManager.h"
#include "library/LibraryEnvironment.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/StoreEnvironment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <algorithm>

#include "QmlPlugins.h"

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const auto tool = ScreenTool::setUp(application, QStringLiteral("lunavendrel-splash-fade"));
    if (!tool)
        return 2;

    // A later launch that asks for no prompt: the splash, then nothing.
    ScratchData data;
    SettingsStore::standard().setValue(QStringLiteral("isFirstLaunch"), false);
    SettingsStore::standard().setValue(QStringLiteral("appOpenCount"), 2);
    FirebaseManager firebaseManager;
    TabBarController tabBarController;
    RootViewState state({});
    QElapsedTimer sinceFadeBegan;
    // Connected before the scene loads, so the change cannot be missed. The timer stays invalid
    // until then, which the polling loop below relies on.
    QObject::connect(&state, &RootViewState::isShowingSplashScreenChanged, &state, [&] {
        if (!state.isShowingSplashScreen())
            sinceFadeBegan.start();
    });

    // Declared after the objects the scene uses, so it is destroyed before them.
    QQmlApplicationEngine qml;
    const QmlWarnings warnings(qml);
    qml.addImportPath(QStringLiteral("qrc:/"));
    // The environments are filled before load, because bindings can read them while the scene is
    // being created.
    StoreEnvironment::instance()->setManagedObjectContext(data.context());
    EngineEnvironment::instance()->setMixerEngine(&data.engine());
    LibraryEnvironment::instance()->setFirebaseManager(&firebaseManager);
    TabEnvironment::instance()->setTabBarController(&tabBarController);
    qml.setInitialProperties({{QStringLiteral("rootViewState"), QVariant::fromValue(&state)}});
    qml.load(QUrl(QStringLiteral("qrc:/splashfade/SplashFade.qml")));
    auto *window = qml.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(qml.rootObjects().constFirst());
    if (!window || !state.isPresentingSplashScreen())
        return 1;

    // The complete card, its texts all in, just before the fade.
    const auto splashTime = static_cast<int>(RootViewState::splashDuration * 1000);
    ScreenTool::wait(splashTime - 300);
    bool isSaved = tool->save(window, QStringLiteral("splash-fade-0ms-%1").arg(tool->deviceName()));
    while (!sinceFadeBegan.isValid())
        ScreenTool::wait(5);
    for (int milliseconds : {200, 500, 800}) {
        // Waits are measured from the start of the fade, so time spent saving does not add up: if
        // the 200 ms picture is done at 260 ms, the next wait is 240 ms. A late step waits 0.
        ScreenTool::wait(std::max(0, int(milliseconds - sinceFadeBegan.elapsed())));
        isSaved = tool->save(window, QStringLiteral("splash-fade-%1ms-%2").arg(milliseconds).arg(tool->deviceName()))
            && isSaved;
    }
    return isSaved && warnings.printAndCheck() ? 0 : 1;
}
