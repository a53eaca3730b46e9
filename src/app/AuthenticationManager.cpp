/*
 * Keeps a user and a sign-in state that follow the client, and signals only when one of them takes
 * a new value. The answer to a sign-in sets the user alone, while the listener sets both.
 */
#include "app/AuthenticationManager.h"

#include <QPointer>

AuthenticationManager::AuthenticationManager(AuthenticationClient &client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    // The sign-in comes first because it sets the state to authenticating, which could otherwise
    // overwrite a state the listener has reported.
    signInAnonymously();
    registerAuthStateHandler();
}

std::optional<AuthUser> AuthenticationManager::user() const
{
    return m_user;
}

AuthenticationManager::AuthenticationState AuthenticationManager::authenticationState() const
{
    return m_authenticationState;
}

void AuthenticationManager::signInAnonymously()
{
    setAuthenticationState(AuthenticationState::authenticating);
    // A failed sign-in is silent and leaves the state to the listener.
    m_client.signInAnonymously([manager = QPointer(this)](std::optional<AuthUser> user, std::optional<QString>) {
        // The answer may come after this manager is gone; the QPointer is then null and the answer
        // is dropped.
        if (user && manager)
            manager->setUser(user);
    });
}

void AuthenticationManager::registerAuthStateHandler()
{
    if (m_authStateHandler)
        return;
    m_authStateHandler = m_client.addStateDidChangeListener(
        [manager = QPointer(this)](AuthenticationClient *, std::optional<AuthUser> user) {
            if (!manager)
                return;
            // Set before the state, so that a slot on authenticationStateChanged already reads the
            // matching user.
            manager->setUser(user);
            manager->setAuthenticationState(user ? AuthenticationState::authenticated
                                                 : AuthenticationState::unauthenticated);
        });
}

void AuthenticationManager::setUser(const std::optional<AuthUser> &user)
{
    // The sign-in answer and the listener can report the same user; the second report then gives
    // no signal.
    if (user == m_user)
        return;
    m_user = user;
    emit userChanged();
}

void AuthenticationManager::setAuthenticationState(AuthenticationState state)
{
    if (state == m_authenticationState)
        return;
    m_authenticationState = state;
    emit authenticationStateChanged();
}
