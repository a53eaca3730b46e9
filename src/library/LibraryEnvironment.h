#pragma once

#include "library/FirebaseManager.h"
#include "platform/AppSingleton.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The one FirebaseManager of the process, the catalogue sync, for every screen:
// `LibraryEnvironment.firebaseManager`. The app sets it before it loads the window; the
// screen test environment sets its own and takes it back when it goes, so a
// screen follows whichever is set now. Shared views do not use it: they take
// their data as properties.
class LibraryEnvironment : public QObject, public AppSingleton<LibraryEnvironment>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(FirebaseManager *firebaseManager READ firebaseManager NOTIFY firebaseManagerChanged)

public:
    FirebaseManager *firebaseManager() const { return m_firebaseManager; }
    void setFirebaseManager(FirebaseManager *firebaseManager);

signals:
    void firebaseManagerChanged();

private:
    friend class AppSingleton<LibraryEnvironment>;
    explicit LibraryEnvironment(QObject *parent)
        : QObject(parent)
    {
    }

    QPointer<FirebaseManager> m_firebaseManager;
};
