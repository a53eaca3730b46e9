#pragma once

#include "platform/hosted/CredentialStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The signed-in user as the sign-in service knows it.
struct AuthUser
{
    QString uid;
    bool operator==(const AuthUser &) const = default;
};

// The sign-in client of the hosted services, over the service's public REST
// format: an anonymous account comes from POST <sign-in>/v1/accounts:signUp
// ?key=<API key> ({"returnSecureToken": true} → idToken, refreshToken,
// expiresIn, localId); a new id token from POST <sign-in>/v1/token?key=<API
// key> (grant_type=refresh_token → id_token, refresh_token, expires_in,
// user_id). The id token goes to the clients that call the services for the
// user; the refresh token is kept only in the credential store, never in a
// file of ours and never in a message.
//
// Lives on the main thread; completions and listeners run there.
class AuthenticationClient : public QObject
{
    Q_OBJECT

public:
    using SignInCompletion = std::function<void(std::optional<AuthUser> user, std::optional<QString> error)>;
    using StateListener = std::function<void(AuthenticationClient *client, std::optional<AuthUser> user)>;

    explicit AuthenticationClient(std::unique_ptr<CredentialStore> credentials, QObject *parent = nullptr);
    ~AuthenticationClient() override;

    // The client of the app, keeping its secret in the system keychain.
    static AuthenticationClient &shared();

    // Completes with the signed-in user: the one kept from an earlier launch,
    // or a new anonymous account. Completes once, later.
    void signInAnonymously(SignInCompletion completion);

    // Registers a listener and returns its handle. It runs once soon with the
    // current user and then whenever the signed-in user changes.
    int addStateDidChangeListener(StateListener listener);

    std::optional<AuthUser> currentUser() const;
    QString idToken() const;

signals:
    // A new id token, or an empty one when nobody is signed in any more.
    void idTokenChanged(const QString &idToken);

private:
    void whenLoaded(std::function<void()> work);
    void signUp(SignInCompletion completion);
    void refreshIdToken();
    void takeTokens(const QString &uid, const QString &idToken, const QString &refreshToken, qint64 expiresInSeconds);
    void signOutLocally();
    void notifyListeners();

    std::unique_ptr<CredentialStore> m_credentials;
    QNetworkAccessManager *m_network;
    QTimer *m_refreshTimer;
    bool m_isLoaded = false;
    QList<std::function<void()>> m_waitingForLoad;
    std::optional<AuthUser> m_user;
    QString m_idToken;
    QString m_refreshToken;
    QList<StateListener> m_listeners;
    int m_nextHandle = 1;
};
