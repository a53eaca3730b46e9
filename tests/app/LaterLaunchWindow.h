#pragma once

#include <QList>
#include <QTemporaryDir>

#include <memory>

class AuthenticationClient;
class LunavendrelApp;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// The app's whole window on a later launch, made as the app makes it: a
// scratch data root holding the built-in catalogue of an earlier launch (none
// of it new), no launch prompt due, and QML warnings failing the test. One
// per process: the data root is the process's.
class LaterLaunchWindow
{
public:
    LaterLaunchWindow();
    ~LaterLaunchWindow();

    // The window with its content being built, not yet shown; null when the
    // content does not load.
    QQuickWindow *build();

    LunavendrelApp &app() const { return *m_app; }
    QQmlApplicationEngine &engine() const { return *m_engine; }

private:
    QTemporaryDir m_dataRoot;
    std::unique_ptr<AuthenticationClient> m_signIn;
    std::unique_ptr<LunavendrelApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

// Every item of the window, popups included. Items made by views (delegates)
// have a visual parent but no object parent: the walk follows the visual tree.
QList<QQuickItem *> itemsOf(const QQuickWindow &window);
