#pragma once

#include "platform/hosted/AuthenticationClient.h"

#include <QObject>

#include <optional>

// Signs the user in anonymously as soon as it is made and mirrors the
// sign-in client's state.
class AuthenticationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AuthenticationState authenticationState READ authenticationState NOTIFY authenticationStateChanged)

public:
    enum class AuthenticationState { unauthenticated, authenticating, authenticated };
    Q_ENUM(AuthenticationState)

    explicit AuthenticationManager(AuthenticationClient &client = AuthenticationClient::shared(),
                                   QObject *parent = nullptr);

    std::optional<AuthUser> user() const;
    AuthenticationState authenticationState() const;

    void signInAnonymously();

    // Registers the state listener, once per manager.
    void registerAuthStateHandler();

signals:
    void userChanged();
    void authenticationStateChanged();

private:
    void setUser(const std::optional<AuthUser> &user);
    void setAuthenticationState(AuthenticationState state);

    AuthenticationClient &m_client;
    std::optional<AuthUser> m_user;
    AuthenticationState m_authenticationState = AuthenticationState::unauthenticated;
    std::optional<int> m_authStateHandler;
};
