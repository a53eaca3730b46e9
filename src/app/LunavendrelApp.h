#pragma once

#include "app/AppDelegate.h"
#include "platform/device/ScenePhase.h"

#include <QObject>

#include <memory>

class AuthenticationClient;
class AuthenticationManager;
class QQmlApplicationEngine;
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

    // Sends what the analytics clients still hold, waiting a few seconds at most.
    ~LunavendrelApp() override;

    AppDelegate &appDelegate();
    ScenePhase &scenePhase();

    // The window content: loads the window into the engine with the app-wide
    // objects it shows, and resets the icon badge each time the scene becomes
    // active. Returns the window, or none when it cannot be loaded.
    QQuickWindow *buildWindowContent(QQmlApplicationEngine &engine);

    // Made by the window content; none before.
    AuthenticationManager *authenticationManager() const;

private:
    void scenePhaseChanged(ScenePhase::Phase phase);

    AuthenticationClient *m_authenticationClient;
    ScenePhase m_scenePhase;
    AppDelegate m_appDelegate;
    std::unique_ptr<AuthenticationManager> m_authenticationManager;
};
