#pragma once

#include <QObject>
#include <QPointer>

class ObjectContext;
class QQuickWindow;

// The work the app does at every start while the splash or the onboarding
// covers the screen: first the built-in catalogue import, which holds the main
// thread until it is done. It begins only once the window has shown its first
// frame, so that the screen is drawn and animating before the import starts.
class StartupTask : public QObject
{
    Q_OBJECT

public:
    explicit StartupTask(ObjectContext *viewContext, QObject *parent = nullptr);

    // Runs the task once, on the main thread, after the window's first frame.
    void startAfterFirstFrame(QQuickWindow *window);

    // The steps in order, at once.
    void run();

signals:
    void finished();

private:
    QPointer<ObjectContext> m_viewContext;
};
