#include "library/LibraryEnvironment.h"

LibraryEnvironment &LibraryEnvironment::current()
{
    static LibraryEnvironment environment;
    return environment;
}

LibraryEnvironment *LibraryEnvironment::create(QQmlEngine *, QJSEngine *)
{
    LibraryEnvironment *environment = &current();
    QJSEngine::setObjectOwnership(environment, QJSEngine::CppOwnership);
    return environment;
}

void LibraryEnvironment::setFirebaseManager(FirebaseManager *firebaseManager)
{
    if (m_firebaseManager == firebaseManager)
        return;
    m_firebaseManager = firebaseManager;
    emit firebaseManagerChanged();
}
