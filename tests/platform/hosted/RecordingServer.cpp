/*
 * Records the HTTP requests sent to a local port and answers each with what the current answer
 * function returns, at once or after a delay. The handler set in the constructor records the
 * request, counts it as waiting, asks the function and then responds or starts a timer. setAnswer
 * and answerUnsteadily replace the function for later requests, while a delayed request keeps the
 * answer picked when it arrived.
 */
#include "RecordingServer.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    default:
        return "OTHER";
    }
}

} // namespace

// The first header of that name wins. A missing header and an empty one both give an empty result.
QByteArray RecordingServer::Request::header(const QByteArray &name) const
{
    for (const auto &entry : headers)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    return {};
}

RecordingServer::RecordingServer(QObject *parent)
    : QObject(parent)
    , m_server(new QHttpServer(this))
    , m_answer([](const Request &) { return Answer{}; })
{
    m_server->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        Request seen{methodName(request.method()), request.url().path(), request.query(), request.headers(),
                     request.body()};
        m_requests.append(seen);
        // Goes up once per request and comes down once, either when the answer is written or when
        // the client turns out to be gone.
        ++m_waitingCount;
        const Answer answer = m_answer(seen);
        // Takes copies of seen and answer, because a delayed call runs after this handler has
        // returned.
        auto respond = [this, seen, answer](QHttpServerResponder &responder) {
            responder.write(answer.body, answer.contentType, QHttpServerResponder::StatusCode(answer.status));
            m_answered.append({seen, answer.status});
            --m_waitingCount;
        };
        if (answer.delayMs <= 0) {
            respond(responder);
        } else {
            // A client that goes away meanwhile (a next launch) takes its
            // connection with it: a held answer then has nobody to go to.
            QPointer<QTcpSocket> socket = responder.socket();
            // The move empties responder, so the socket has to be fetched before it.
            auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
            // With this as its context, the timer does not fire once the server is destroyed.
            QTimer::singleShot(answer.delayMs, this, [this, respond, held, socket] {
                if (socket && socket->state() == QAbstractSocket::ConnectedState)
                    respond(*held);
                else
                    --m_waitingCount;
            });
        }
        // Comes after an immediate answer but before a delayed one, so it does not tell a listener
        // that the client has been answered.
        emit requestSeen();
    });
    m_port = m_server->listen(QHostAddress::LocalHost);
}

RecordingServer::~RecordingServer() = default;

QUrl RecordingServer::address() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

void RecordingServer::setAnswer(std::function<Answer(const Request &)> answer)
{
    m_answer = std::move(answer);
}

void RecordingServer::answerUnsteadily(quint32 seed)
{
    // The delay is 0 to 60 ms, and about one answer in four is a 500. The generator is shared so
    // that copies of the function go on with one sequence, which the seed makes repeatable in
    // order of arrival.
    m_answer = [generator = std::make_shared<QRandomGenerator>(seed)](const Request &) {
        Answer answer;
        answer.delayMs = int(generator->bounded(61));
        if (generator->bounded(4) == 0)
            answer.status = 500;
        return answer;
    };
}

// All the services share one address, so a test has to tell their requests apart by path.
ServicesConfiguration RecordingServer::configuration() const
{
    ServicesConfiguration configuration;
    configuration.projectId = QStringLiteral("night-project");
    configuration.apiKey = QStringLiteral("test-api-key-42");
    configuration.storageBucket = QStringLiteral("night-bucket");
    configuration.documentDatabaseAddress = address();
    configuration.fileStorageAddress = address();
    configuration.signInAddress = address();
    configuration.analyticsAddress = address();
    configuration.pushAddress = address();
    return configuration;
}
