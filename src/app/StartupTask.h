#pragma once

#include <QObject>
#include <QPointer>

class FirebaseManager;
class ObjectContext;
class QQuickWindow;

// The work the app does at every start while the splash or the onboarding
// covers the screen: first the built-in catalogue import, which holds the main
// thread until it is done, then the catalogue sync, which runs off the main
// thread while the task waits for it with the event loop running. It begins
// only once the window has shown its first frame, so that the screen is drawn
// and animating before the import starts.
class StartupTask : public QObject
{
    Q_OBJECT

public:
    StartupTask(ObjectContext *viewContext, FirebaseManager *firebaseManager, QObject *parent = nullptr);

    // Runs the task once, on the main thread, after the window's first frame.
    void startAfterFirstFrame(QQuickWindow *window);

    // The steps in order: the import at once, then the sync.
    void run();

signals:
    // The sync is over.
    void finished();

private:
    QPointer<ObjectContext> m_viewContext;
    QPointer<FirebaseManager> m_firebaseManager;
};
