/*
 * Keeps an anonymous user signed in over REST. Construction starts reading the saved credentials,
 * and work that depends on them waits in whenLoaded(). A saved user counts as signed in at once
 * and gets an id token from a refresh, while a new one comes from signUp(). Both token answers go
 * through takeTokens(), which stores a changed refresh token, arms the single timer for the next
 * refresh and emits idTokenChanged. A refresh that the service rejects ends in signOutLocally().
 */
#include "platform/hosted/AuthenticationClient.h"

#include "platform/hosted/IdToken.h"
#include "platform/hosted/KeychainCredentialStore.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <chrono>

namespace {

constexpr int transferTimeoutMs = 30'000;
constexpr qint64 refreshAheadSeconds = 300;
constexpr qint64 retryAfterFailureSeconds = 60;

// What the credential store keeps: the user id with its refresh token.
QByteArray credentialsRecord(const QString &uid, const QString &refreshToken)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("uid"), uid}, {QStringLiteral("refreshToken"), refreshToken}})
        .toJson(QJsonDocument::Compact);
}

QUrl endpoint(const ServicesConfiguration &configuration, const QString &path)
{
    // A base path of "/auth/" with "/v1/token" gives "/auth/v1/token". setQuery() replaces
    // whatever query the configured address had.
    QUrl address = configuration.signInAddress;
    QString base = address.path();
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    address.setPath(base + path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), configuration.apiKey);
    address.setQuery(query);
    return address;
}

int httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// A description for the caller that never carries a request address (it
// holds the API key).
QString failureDescription(QNetworkReply *reply)
{
    // The errorString() of a reply can quote the address, so the text is built from the status or
    // the service's own message. Status 0 means that no HTTP answer came.
    const int status = httpStatus(reply);
    if (status != 0) {
        const QString message = QJsonDocument::fromJson(reply->readAll())
                                    .object()
                                    .value(QStringLiteral("error"))
                                    .toObject()
                                    .value(QStringLiteral("message"))
                                    .toString();
        return message.isEmpty() ? QStringLiteral("The sign-in service answered with status %1.").arg(status)
                                 : QStringLiteral("The sign-in service refused the request: %1.").arg(message);
    }
    return QStringLiteral("The sign-in service could not be reached.");
}

} // namespace

AuthenticationClient::AuthenticationClient(std::unique_ptr<CredentialStore> credentials, QObject *parent)
    : QObject(parent)
    , m_credentials(std::move(credentials))
    , m_network(new QNetworkAccessManager(this))
    , m_refreshTimer(new QTimer(this))
{
    m_network->setTransferTimeout(transferTimeoutMs);
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &AuthenticationClient::refreshIdToken);
    // The store gets no context object to tie the callback to, so the guarded pointer tells
    // whether the client still exists when the answer arrives.
    m_credentials->read([this, alive = QPointer<AuthenticationClient>(this)](std::optional<QByteArray> saved) {
        if (!alive)
            return;
        // A missing, unreadable or partial record gives empty strings here and leaves nobody
        // signed in.
        const QJsonObject record = QJsonDocument::fromJson(saved.value_or(QByteArray())).object();
        const QString uid = record.value(QStringLiteral("uid")).toString();
        const QString refreshToken = record.value(QStringLiteral("refreshToken")).toString();
        if (!uid.isEmpty() && !refreshToken.isEmpty()) {
            m_user = AuthUser{uid};
            m_refreshToken = refreshToken;
        }
        // Set before the waiting work runs: a whenLoaded() call made from that work then goes
        // through the timer, as nothing would empty the list a second time.
        m_isLoaded = true;
        for (const auto &work : std::exchange(m_waitingForLoad, {}))
            work();
        // The record holds no id token, so idToken() stays empty for a restored user until this
        // refresh succeeds.
        if (m_user)
            refreshIdToken();
    });
}

AuthenticationClient::~AuthenticationClient() = default;

AuthenticationClient &AuthenticationClient::shared()
{
    // Created once and never deleted, so its network and timer objects are not torn down during
    // static destruction, after the application object is gone.
    static AuthenticationClient *client = [] {
        auto *made = new AuthenticationClient(
            std::make_unique<KeychainCredentialStore>(QStringLiteral("Lunavendrel"), QStringLiteral("anonymous-user")));
        // The document-database and file-storage clients call for the user signed in here.
        connect(made, &AuthenticationClient::idTokenChanged, &HostedServices::setIdToken);
        return made;
    }();
    return *client;
}

void AuthenticationClient::whenLoaded(std::function<void()> work)
{
    // The timer makes the work run later even when loading is done, so callers see one order of
    // events in both cases. With this as context, the work is dropped if the client is deleted
    // first.
    if (m_isLoaded)
        QTimer::singleShot(0, this, std::move(work));
    else
        m_waitingForLoad.append(std::move(work));
}

void AuthenticationClient::signInAnonymously(SignInCompletion completion)
{
    // The user is checked only after the saved credentials are read; an earlier check would create
    // a new account for a user who already has one.
    whenLoaded([this, completion = std::move(completion)] {
        if (m_user)
            completion(m_user, std::nullopt);
        else
            signUp(completion);
    });
}

int AuthenticationClient::addStateDidChangeListener(StateListener listener)
{
    m_listeners.append(listener);
    // Reads m_user when the work runs, so the listener gets the state of that moment and not the
    // one at registration.
    whenLoaded([this, listener] { listener(this, m_user); });
    return m_nextHandle++;
}

std::optional<AuthUser> AuthenticationClient::currentUser() const
{
    return m_user;
}

QString AuthenticationClient::idToken() const
{
    return m_idToken;
}

void AuthenticationClient::signUp(SignInCompletion completion)
{
    const auto configuration = HostedServices::configuration();
    if (!configuration) {
        completion(std::nullopt, HostedServices::notConfiguredError());
        return;
    }
    QNetworkRequest request(endpoint(*configuration, QStringLiteral("/v1/accounts:signUp")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = m_network->post(request, QByteArrayLiteral(R"({"returnSecureToken":true})"));
    connect(reply, &QNetworkReply::finished, this, [this, reply, completion] {
        reply->deleteLater();
        // A reply without a network error can still carry a status other than 200, so both are
        // checked before the body is taken as an account.
        if (reply->error() != QNetworkReply::NoError || httpStatus(reply) != 200) {
            completion(std::nullopt, failureDescription(reply));
            return;
        }
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        const QString uid = answer.value(QStringLiteral("localId")).toString();
        const QString idToken = answer.value(QStringLiteral("idToken")).toString();
        const QString refreshToken = answer.value(QStringLiteral("refreshToken")).toString();
        if (uid.isEmpty() || idToken.isEmpty() || refreshToken.isEmpty()) {
            completion(std::nullopt, QStringLiteral("The sign-in service answered without an account."));
            return;
        }
        // The tokens are taken over first, so idToken() is already filled when the listeners and
        // the completion learn of the user. The lifetime arrives as text; if it does not parse it
        // becomes 0, which takeTokens() handles.
        takeTokens(uid, idToken, refreshToken, answer.value(QStringLiteral("expiresIn")).toString().toLongLong());
        notifyListeners();
        completion(m_user, std::nullopt);
    });
}

void AuthenticationClient::refreshIdToken()
{
    const auto configuration = HostedServices::configuration();
    if (!m_user || !configuration)
        return;
    QNetworkRequest request(endpoint(*configuration, QStringLiteral("/v1/token")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Percent encoding keeps characters such as "+", "&" and "=" in the token from being read as
    // form syntax.
    const QByteArray form = "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(m_refreshToken);
    QNetworkReply *reply = m_network->post(request, form);
    connect(reply, &QNetworkReply::finished, this, [this, reply, uid = m_user->uid] {
        reply->deleteLater();
        // The user may have changed or gone while the request ran; an answer for another uid must
        // not replace the present tokens.
        if (!m_user || m_user->uid != uid)
            return;
        const int status = httpStatus(reply);
        // Tested before the general failure below, which keeps the user and tries again after 60
        // s, for example when offline (status 0) or on a 503.
        if (status == 400 || status == 401 || status == 403) {
            // The account is gone or the token was revoked: nobody is signed in.
            signOutLocally();
            return;
        }
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        const QString idToken = answer.value(QStringLiteral("id_token")).toString();
        const QString refreshToken = answer.value(QStringLiteral("refresh_token")).toString();
        if (reply->error() != QNetworkReply::NoError || status != 200 || idToken.isEmpty()) {
            m_refreshTimer->start(std::chrono::seconds(retryAfterFailureSeconds));
            return;
        }
        // An answer without a refresh token keeps the present one.
        takeTokens(uid, idToken, refreshToken.isEmpty() ? m_refreshToken : refreshToken,
                   answer.value(QStringLiteral("expires_in")).toString().toLongLong());
    });
}

void AuthenticationClient::takeTokens(const QString &uid, const QString &idToken, const QString &refreshToken,
                                      qint64 expiresInSeconds)
{
    m_user = AuthUser{uid};
    // A refresh that returns the same token does not touch the credential store.
    if (refreshToken != m_refreshToken) {
        m_refreshToken = refreshToken;
        m_credentials->write(credentialsRecord(uid, refreshToken));
    }
    m_idToken = idToken;
    // A lifetime of 0 or less counts as one hour. 3600 s leads to a refresh after 3300 s; 200 s
    // would give -100 s, so the lower bound of 60 s applies and keeps short lifetimes from causing
    // a rapid loop of requests.
    const qint64 lifetime = expiresInSeconds > 0 ? expiresInSeconds : 3600;
    m_refreshTimer->start(std::chrono::seconds(std::max(retryAfterFailureSeconds, lifetime - refreshAheadSeconds)));
    emit idTokenChanged(m_idToken);
}

void AuthenticationClient::signOutLocally()
{
    // Forgets the user on this side only; no request goes to the service. The state is cleared
    // before anything is announced, so a slot or listener that asks the client finds no user and
    // no token.
    m_refreshTimer->stop();
    m_user.reset();
    m_idToken.clear();
    m_refreshToken.clear();
    m_credentials->remove();
    emit idTokenChanged(QString());
    notifyListeners();
}

void AuthenticationClient::notifyListeners()
{
    // Walks a copy, because a listener may register another one while it runs and so change the
    // member list during the loop.
    for (const StateListener &listener : QList(m_listeners))
        listener(this, m_user);
}
