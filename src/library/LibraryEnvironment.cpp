/*
 * Swaps the current manager and signals only a real change, so bindings do not re-evaluate
 * needlessly.
 */
#include "library/LibraryEnvironment.h"

void LibraryEnvironment::setFirebaseManager(FirebaseManager *firebaseManager)
{
    if (m_firebaseManager == firebaseManager)
        return;
    m_firebaseManager = firebaseManager;
    emit firebaseManagerChanged();
}
