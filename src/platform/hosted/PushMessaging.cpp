/*
 * Keeps the subscribed topics in memory and in a JSON state file, and sends the whole set to the
 * push service after a change. A change goes from change() to save() and then to sendTopics(),
 * whose reply handler marks the set as sent, runs the completions and sends again if a change came
 * meanwhile. m_isSending keeps a second request from starting, and m_waiting holds the completions
 * until a request takes them along. The state must be loaded before anything is sent, because the
 * token is part of the request's address.
 */
#include "platform/hosted/PushMessaging.h"

#include "platform/files/DataLocations.h"
#include "platform/files/DataRootFiles.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <utility>

namespace {

// m_isSending is cleared only when a reply finishes, so a stalled request would hold back later
// changes; this limit of 30 seconds without data ends it.
constexpr int transferTimeoutMs = 30'000;

QString newRegistrationToken()
{
    // 32 random bytes become 43 characters of URL-safe Base64 without padding, so the token can
    // stand in the request's path unescaped.
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QStringList sorted(const QSet<QString> &topics)
{
    // A QSet has no fixed order; sorting gives the same set the same text in the state file and in
    // the request.
    QStringList list(topics.cbegin(), topics.cend());
    list.sort();
    return list;
}

} // namespace

Messaging::Messaging(const QString &stateFile, QObject *parent)
    : QObject(parent)
    , m_stateFile(stateFile)
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setTransferTimeout(transferTimeoutMs);
    load();
    // The flag starts out true and load() clears it only from a saved state, so a first launch
    // sends nothing.
    if (!m_areTopicsSent)
        sendTopics();
}

Messaging &Messaging::messaging()
{
    // Allocated once and never deleted, so the client is not torn down among the static objects at
    // exit.
    static auto *client
        = new Messaging(DataLocations::libraryDirectory() + QStringLiteral("/Application Support/PushMessaging.json"));
    return *client;
}

void Messaging::setDelegate(MessagingDelegate *delegate)
{
    m_delegate = delegate;
    // The call is put off to the event loop, so the delegate is not called from inside
    // setDelegate. If another delegate, or none, has been set by then, this one is skipped.
    QTimer::singleShot(0, this, [this, delegate] {
        if (m_delegate == delegate && delegate)
            delegate->messagingDidReceiveRegistrationToken(m_token);
    });
}

MessagingDelegate *Messaging::delegate() const
{
    return m_delegate;
}

QString Messaging::registrationToken() const
{
    return m_token;
}

QSet<QString> Messaging::topics() const
{
    return m_topics;
}

void Messaging::subscribe(const QString &topic, Completion completion)
{
    change(topic, true, std::move(completion));
}

void Messaging::unsubscribe(const QString &topic, Completion completion)
{
    change(topic, false, std::move(completion));
}

bool Messaging::isValidTopic(const QString &topic)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.~%-]{1,900}$"));
    return pattern.match(topic).hasMatch();
}

void Messaging::load()
{
    const QFileInfo info(m_stateFile);
    // exists() follows links and is false for a dangling one; the second test keeps such a link
    // from being taken for a first launch and written over.
    if (!info.exists() && !info.isSymLink()) {
        m_token = newRegistrationToken();
        save();
        return;
    }
    QFile file;
    const QJsonObject state = DataRootFiles::openForReading(file, m_stateFile)
        ? QJsonDocument::fromJson(file.readAll()).object()
        : QJsonObject();
    m_token = state.value(QStringLiteral("registrationToken")).toString();
    if (m_token.isEmpty()) {
        // A state file we cannot read stays as it is; this run works from memory.
        m_isPersistent = false;
        m_token = newRegistrationToken();
        return;
    }
    for (const QJsonValue &topic : state.value(QStringLiteral("topics")).toArray())
        m_topics.insert(topic.toString());
    // A state without this entry counts as sent.
    m_areTopicsSent = state.value(QStringLiteral("areTopicsSent")).toBool(true);
}

void Messaging::save()
{
    if (!m_isPersistent)
        return;
    const QJsonObject state{
        {QStringLiteral("registrationToken"), m_token},
        {QStringLiteral("topics"), QJsonArray::fromStringList(sorted(m_topics))},
        {QStringLiteral("areTopicsSent"), m_areTopicsSent},
    };
    writeWholeFile(m_stateFile, QJsonDocument(state).toJson());
}

void Messaging::change(const QString &topic, bool subscribed, Completion completion)
{
    if (!isValidTopic(topic)) {
        if (completion)
            QTimer::singleShot(0, this, [completion] { completion(QStringLiteral("The topic name is not valid.")); });
        return;
    }
    // Only a real change clears the sent flag and rewrites the file. Subscribing twice to the same
    // topic still sends the set, so the second completion gets an answer from the service too.
    const bool changed = subscribed ? !m_topics.contains(topic) : m_topics.remove(topic);
    if (subscribed)
        m_topics.insert(topic);
    if (changed) {
        // Saved as unsent before the request starts, so a change whose request never ends well
        // goes out at the next launch.
        m_areTopicsSent = false;
        save();
    }
    if (completion)
        m_waiting.append(std::move(completion));
    if (m_isSending) {
        m_isResendDue = true;
        return;
    }
    sendTopics();
}

void Messaging::sendTopics()
{
    m_isResendDue = false;
    const auto configuration = HostedServices::configuration();
    if (!configuration) {
        // The completions leave m_waiting now but run from the event loop, after subscribe or
        // unsubscribe has returned. The set stays marked as unsent.
        QTimer::singleShot(0, this, [waiting = std::exchange(m_waiting, {})] {
            for (const Completion &completion : waiting)
                completion(HostedServices::notConfiguredError());
        });
        return;
    }
    QUrl address = configuration->pushAddress;
    QString base = address.path();
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    address.setPath(base + QStringLiteral("/v1/registrations/") + m_token);
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Api-Key", configuration->apiKey.toUtf8());
    const QJsonObject body{
        {QStringLiteral("project"), configuration->projectId},
        {QStringLiteral("topics"), QJsonArray::fromStringList(sorted(m_topics))},
    };
    m_isSending = true;
    QNetworkReply *reply = m_network->put(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The handler keeps the set as it was sent, and takes the waiting completions with it, so
    // those added from here on wait for the next request.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, sent = m_topics, completions = std::exchange(m_waiting, {})] {
                reply->deleteLater();
                // Without an HTTP answer the attribute is missing and the status is 0, which
                // selects the second error text below.
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                std::optional<QString> error;
                if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
                    error = status != 0 ? QStringLiteral("The push service answered with status %1.").arg(status)
                                        : QStringLiteral("The push service could not be reached.");
                m_isSending = false;
                // If {a} was sent and b was added meanwhile, the sets differ and the flag stays
                // false until a request carrying {a, b} succeeds.
                if (!error && sent == m_topics && !m_areTopicsSent) {
                    m_areTopicsSent = true;
                    save();
                }
                // m_isSending is already false here, so a completion that subscribes starts the
                // next request itself. That request carries the newest set and clears
                // m_isResendDue; the check after the loop then avoids a second one alongside it.
                for (const Completion &completion : completions)
                    completion(error);
                // A completion may have sent already.
                if (m_isResendDue && !m_isSending)
                    sendTopics();
            });
}
