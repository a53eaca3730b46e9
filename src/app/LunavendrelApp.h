#pragma once

#include "app/AppDelegate.h"
#include "platform/device/ScenePhase.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AuthenticationClient;
class AuthenticationManager;
class DataController;
class FirebaseManager;
class MixerEngine;
class QQmlApplicationEngine;
class RootViewState;
class TabBarController;
class QQuickWindow;

// The app value: made once at process start, it sets up the audio session
// and the product-analytics client; it owns the application delegate and the
// app-wide objects, and builds the one window.
class LunavendrelApp : public QObject
{
    Q_OBJECT

public:
    // servicesConfigFile replaces the package's service configuration when
    // set; authenticationClient replaces the shared sign-in client.
    explicit LunavendrelApp(const QString &servicesConfigFile = QString(),
                            AuthenticationClient *authenticationClient = nullptr, QObject *parent = nullptr);

    // Sends what the analytics clients still hold, waiting about a second at most.
    ~LunavendrelApp() override;

    AppDelegate &appDelegate();
    ScenePhase &scenePhase();

    // The store's owner, made (and the store loaded) on first use.
    DataController &dataController();

    // The window content: the store's view context and the root view's
    // app-wide objects, made on the first build, handed to the window as its
    // environment; the icon badge is reset each time the scene becomes
    // active. The app's fonts are installed, and the anonymous sign-in made,
    // after the window's first frame, which its content waits for. Returns
    // the window, or none when it cannot be loaded.
    QQuickWindow *buildWindowContent(QQmlApplicationEngine &engine);

    // The root view's objects, made by the window content (the sign-in after
    // its first frame); none before.
    MixerEngine *mixerEngine() const;
    FirebaseManager *firebaseManager() const;
    AuthenticationManager *authenticationManager() const;
    TabBarController *tabBarController() const;
    RootViewState *rootViewState() const;

    // Whether the window's content (the root view) is built: on a later
    // launch it is built behind the splash's picture, after the first frame.
    bool isWindowContentBuilt() const;

    // Shows the window and brings it in front of the others.
    void bringWindowForward();

    // Saves the store and sends the analytics before the process ends without
    // tearing down (a "Close App" timer).
    void writeOutBeforeExit();

signals:
    void windowContentBuilt();

private:
    void scenePhaseChanged(ScenePhase::Phase phase);
    void installFontsOnce();
    void signInOnce();

    AuthenticationClient *m_authenticationClient;
    ScenePhase m_scenePhase;
    AppDelegate m_appDelegate;
    std::unique_ptr<DataController> m_dataController;
    std::unique_ptr<MixerEngine> m_mixerEngine;
    std::unique_ptr<FirebaseManager> m_firebaseManager;
    std::unique_ptr<AuthenticationManager> m_authenticationManager;
    std::unique_ptr<TabBarController> m_tabBarController;
    std::unique_ptr<RootViewState> m_rootViewState;
    QPointer<QQuickWindow> m_window;
    bool m_areFontsInstalled = false;
};
