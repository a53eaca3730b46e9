/*
 * Runs the authentication client and manager against a local server that plays the sign-in
 * service, and checks states, requests, stored secrets and console silence. Creating a manager
 * starts the sign-in: a secret in the credential store leads to a token refresh, an empty store to
 * a new anonymous account. Answers arrive through the event loop, so the tests prepare the server
 * and the secret first, create client and manager next, and then wait. Server, secret and console
 * text are renewed before each test.
 */
#include "RecordingServer.h"
#include "app/AuthenticationManager.h"
#include "platform/console/Console.h"
#include "platform/hosted/KeychainCredentialStore.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace {

using State = AuthenticationManager::AuthenticationState;
using Answer = RecordingServer::Answer;

// A credential store the test can fill and read.
class RecordingCredentialStore final : public CredentialStore
{
public:
    // The store keeps a pointer to the test's secret, which has to outlive it; the secret in turn
    // remains after the client and its store are gone.
    explicit RecordingCredentialStore(std::optional<QByteArray> *secret)
        : m_secret(secret)
    {
    }
    void read(std::function<void(std::optional<QByteArray>)> done) override
    {
        // The answer is queued, so it arrives from the event loop and not inside read, as with a
        // real keychain. The secret is copied at the time of the call; a later write or remove
        // does not change this answer.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done, secret = *m_secret] { done(secret); }, Qt::QueuedConnection);
    }
    void write(const QByteArray &secret) override { *m_secret = secret; }
    void remove() override { m_secret->reset(); }

private:
    std::optional<QByteArray> *m_secret;
};

// The answer to a new anonymous account: user-1 with refresh token refresh-1. The two literals
// join into one JSON object.
QByteArray signUpAnswer()
{
    return R"({"kind":"identitytoolkit#SignupNewUserResponse","idToken":"id-token-1","refreshToken":"refresh-1",)"
           R"("expiresIn":"3600","localId":"user-1"})";
}

} // namespace

class TestAuthentication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anonymousSignInSucceeds();
    void failedSignInIsSilent_data();
    void failedSignInIsSilent();
    void keptUserSignsInWithoutANewAccount();
    void keptUserSurvivesARestartInTheKeychain();
    void revokedUserEndsSignedOut();
    void answerAfterTheManagerIsGoneChangesNothing();

private:
    // The client owns its store, but the store writes to m_secret, where the test can look.
    std::unique_ptr<AuthenticationClient> makeClient()
    {
        return std::make_unique<AuthenticationClient>(std::make_unique<RecordingCredentialStore>(&m_secret));
    }

    std::unique_ptr<RecordingServer> m_server;
    std::optional<QByteArray> m_secret;
    QString m_console;
};

void TestAuthentication::init()
{
    // The server comes first because the configuration is taken from it.
    m_server = std::make_unique<RecordingServer>();
    HostedServices::setConfiguration(m_server->configuration());
    m_secret.reset();
    m_console.clear();
    Console::setSink([this](const QString &text) { m_console += text; });
}

void TestAuthentication::cleanup()
{
    // The sink captures this object and the configuration names this test's server, so neither is
    // left for later code.
    Console::setSink({});
    HostedServices::setConfiguration(std::nullopt);
}

void TestAuthentication::anonymousSignInSucceeds()
{
    m_server->setAnswer([](const RecordingServer::Request &) { return Answer{200, signUpAnswer()}; });
    auto client = makeClient();
    // Connected before the manager exists, so that the first token cannot be missed.
    QSignalSpy idTokens(client.get(), &AuthenticationClient::idTokenChanged);
    AuthenticationManager manager(*client);
    // No event loop has run yet, so the answer cannot have been handled and the state is still the
    // initial one.
    QCOMPARE(manager.authenticationState(), State::authenticating);

    QTRY_COMPARE(manager.authenticationState(), State::authenticated);
    QCOMPARE(manager.user()->uid, QStringLiteral("user-1"));

    // One request shows that the sign-in was neither repeated nor followed by a refresh.
    QCOMPARE(m_server->requests().size(), 1);
    const auto request = m_server->requests().constFirst();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/v1/accounts:signUp"));
    QCOMPARE(request.query.queryItemValue(QStringLiteral("key")), QStringLiteral("test-api-key-42"));
    QCOMPARE(QJsonDocument::fromJson(request.body).object().value(QLatin1String("returnSecureToken")).toBool(), true);

    // The id token goes to the other clients; the refresh token only to the credential store.
    QCOMPARE(idTokens.size(), 1);
    // The first value of the first signal.
    QCOMPARE(idTokens.constFirst().constFirst().toString(), QStringLiteral("id-token-1"));
    QVERIFY(m_secret && m_secret->contains("refresh-1"));
    QVERIFY(m_console.isEmpty());
}

// A status of 0 is a mark for the test function and is never sent: it selects an address where
// nothing answers.
void TestAuthentication::failedSignInIsSilent_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("refused by the service")
        << 400 << QByteArray(R"({"error":{"code":400,"message":"ADMIN_ONLY_OPERATION"}})");
    QTest::newRow("server error") << 500 << QByteArray();
    // A success status is not enough: this body has no user id and no refresh token, and must
    // count as a failure.
    QTest::newRow("answer without an account") << 200 << QByteArray(R"({"idToken":"x"})");
    QTest::newRow("unreachable") << 0 << QByteArray();
}

void TestAuthentication::failedSignInIsSilent()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    if (status == 0) {
        // Port 0 refuses every connection.
        ServicesConfiguration configuration = m_server->configuration();
        configuration.signInAddress = QUrl(QStringLiteral("http://127.0.0.1:0"));
        // Set before the client is made, so that the sign-in goes to the unreachable address.
        HostedServices::setConfiguration(configuration);
    }
    m_server->setAnswer([status, body](const RecordingServer::Request &) { return Answer{status, body}; });

    auto client = makeClient();
    bool completed = false;
    std::optional<QString> error;
    // The client is asked directly as well, since its callback gives the error text, which the
    // checks on the manager do not show.
    client->signInAnonymously([&](std::optional<AuthUser> user, std::optional<QString> failure) {
        completed = true;
        QVERIFY(!user);
        error = failure;
    });
    AuthenticationManager manager(*client);
    QTRY_VERIFY(completed);
    // There must be an error, and it must not quote the API key, which is part of the request's
    // address.
    QVERIFY(error && !error->contains(QLatin1String("test-api-key-42")));

    QTRY_COMPARE(manager.authenticationState(), State::unauthenticated);
    QVERIFY(!manager.user());
    // A failed sign-in leaves nothing behind that a later launch would take for a kept user.
    QVERIFY(!m_secret);
    QVERIFY(m_console.isEmpty());
}

void TestAuthentication::keptUserSignsInWithoutANewAccount()
{
    // Filled before the client is made, as the state an earlier launch left behind.
    m_secret = QByteArray(R"({"uid":"kept-user","refreshToken":"kept/refresh+token"})");
    m_server->setAnswer([](const RecordingServer::Request &) {
        return Answer{200,
                      R"({"id_token":"id-token-2","refresh_token":"kept/refresh+token","expires_in":"3600",)"
                      R"("user_id":"kept-user","token_type":"Bearer"})"};
    });
    auto client = makeClient();
    QSignalSpy idTokens(client.get(), &AuthenticationClient::idTokenChanged);
    AuthenticationManager manager(*client);

    QTRY_COMPARE(manager.authenticationState(), State::authenticated);
    QCOMPARE(manager.user()->uid, QStringLiteral("kept-user"));
    // Waited for separately: the kept user can be reported before the refresh has brought an id
    // token.
    QTRY_COMPARE(idTokens.size(), 1);
    QCOMPARE(client->idToken(), QStringLiteral("id-token-2"));

    // One request, and it goes to the token path: no new account was asked for.
    QCOMPARE(m_server->requests().size(), 1);
    const auto request = m_server->requests().constFirst();
    QCOMPARE(request.path, QStringLiteral("/v1/token"));
    // The token holds a slash and a plus on purpose. They must be sent as %2F and %2B, because a
    // bare plus in a form body is read as a blank.
    QCOMPARE(request.body, QByteArray("grant_type=refresh_token&refresh_token=kept%2Frefresh%2Btoken"));
}

// Against a real Secret Service: the keyring of the test's own session.
void TestAuthentication::keptUserSurvivesARestartInTheKeychain()
{
    if (!QDBusConnection::sessionBus().isConnected()
        || !QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
        QSKIP("needs a Secret Service on the session bus (the test's session runs one)");
    // Answers by path, because the first sign-in creates the account and the second refreshes its
    // token.
    m_server->setAnswer([](const RecordingServer::Request &request) {
        if (request.path == QLatin1String("/v1/accounts:signUp"))
            return Answer{200, signUpAnswer()};
        return Answer{200,
                      R"({"id_token":"id-token-2","refresh_token":"refresh-1","expires_in":"3600",)"
                      R"("user_id":"user-1","token_type":"Bearer"})"};
    });
    // An entry of this run only.
    const QString service = QStringLiteral("Lunavendrel test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString key = QStringLiteral("anonymous-user");
    // One call plays one run of the app: client, store and manager are made anew and destroyed at
    // the end, so the keychain alone carries the user to the next call. A timeout returns an empty
    // string, which fails the comparison with user-1.
    const auto signIn = [&] {
        AuthenticationClient client(std::make_unique<KeychainCredentialStore>(service, key));
        AuthenticationManager manager(client);
        // Signed in, with an id token for the services.
        if (!QTest::qWaitFor(
                [&] { return manager.authenticationState() == State::authenticated && !client.idToken().isEmpty(); },
                30'000))
            return QString();
        return manager.user()->uid;
    };

    QCOMPARE(signIn(), QStringLiteral("user-1"));
    // The secret is in the keychain once a store of its own reads it back.
    KeychainCredentialStore keychain(service, key);
    // Turns the store's callback into a return value by running the event loop until it answers.
    // No answer within 10 seconds and an answer without a secret both give nullopt, so the caller
    // can simply try again.
    const auto readKept = [&] {
        std::optional<QByteArray> kept;
        bool answered = false;
        keychain.read([&](std::optional<QByteArray> secret) {
            kept = std::move(secret);
            answered = true;
        });
        return QTest::qWaitFor([&] { return answered; }, 10'000) ? kept : std::nullopt;
    };
    std::optional<QByteArray> kept;
    // Repeated because the write may still be under way when signIn returns.
    QTRY_VERIFY_WITH_TIMEOUT((kept = readKept()).has_value(), 30'000);
    QVERIFY(kept->contains("refresh-1"));

    // The restarted client signs the kept user in: no new account.
    QCOMPARE(signIn(), QStringLiteral("user-1"));
    QStringList paths;
    for (const auto &request : m_server->requests())
        paths.append(request.path);
    // The exact list proves the point: one sign-up in the first run, one refresh in the second.
    QCOMPARE(paths, (QStringList{QStringLiteral("/v1/accounts:signUp"), QStringLiteral("/v1/token")}));

    // The entry has a random service name, so no later run would find and replace it.
    keychain.remove();
}

void TestAuthentication::revokedUserEndsSignedOut()
{
    // A kept user whose refresh token the service will refuse.
    m_secret = QByteArray(R"({"uid":"kept-user","refreshToken":"revoked"})");
    m_server->setAnswer([](const RecordingServer::Request &) {
        return Answer{400, R"({"error":{"code":400,"message":"TOKEN_EXPIRED"}})"};
    });
    auto client = makeClient();
    AuthenticationManager manager(*client);
    QList<State> states;
    // Connected after the manager is made, so the list starts with the first change and leaves out
    // the initial authenticating state.
    connect(&manager, &AuthenticationManager::authenticationStateChanged, this,
            [&] { states.append(manager.authenticationState()); });

    // The listener reports the kept user, then none once the service refused it.
    QTRY_COMPARE(states, (QList<State>{State::authenticated, State::unauthenticated}));
    QVERIFY(!manager.user());
    // The refused secret is erased, so the next launch does not try it again.
    QVERIFY(!m_secret);
    QVERIFY(client->idToken().isEmpty());
    QVERIFY(m_console.isEmpty());
}

void TestAuthentication::answerAfterTheManagerIsGoneChangesNothing()
{
    m_server->setAnswer([](const RecordingServer::Request &) { return Answer{200, signUpAnswer()}; });
    auto client = makeClient();
    // Made with new so that it can be deleted at a chosen moment, while the QPointer watches it.
    QPointer<AuthenticationManager> manager = new AuthenticationManager(*client);
    // Deleted before the event loop runs, so the sign-in is still under way and its answer will
    // find no manager.
    delete manager;
    // The client finishes on its own, which shows that the answer did arrive after the deletion.
    QTRY_VERIFY(client->currentUser().has_value());
    QVERIFY(manager.isNull());
}

QTEST_GUILESS_MAIN(TestAuthentication)
#include "tst_authentication.moc"
