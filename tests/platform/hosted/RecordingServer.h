#pragma once

#include "platform/hosted/ServicesConfiguration.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QHttpServer;

// A local HTTP server that answers every request with what the test chooses
// and keeps each request it saw.
class RecordingServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
    };

    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // How long the server takes before it answers; meanwhile it takes
        // other requests.
        int delayMs = 0;
    };

    explicit RecordingServer(QObject *parent = nullptr);
    ~RecordingServer() override;

    // http://127.0.0.1:<port>
    QUrl address() const;

    // A configuration of the hosted services whose every address is this server.
    ServicesConfiguration configuration() const;

    // Answers the requests from now on; the default answers 200 with an empty body.
    void setAnswer(std::function<Answer(const Request &)> answer);
    // From now on answers each request after up to 60 ms, and one in four
    // with 500, as a generator with the seed draws them: the same seed, the
    // same answers.
    void answerUnsteadily(quint32 seed);

    QList<Request> requests() const { return m_requests; }
    void clearRequests()
    {
        m_requests.clear();
        m_answered.clear();
    }

    // The requests answered so far with the status given, in the order of
    // their answers.
    QList<std::pair<Request, int>> answered() const { return m_answered; }
    // Requests seen and not answered yet.
    int waitingCount() const { return m_waitingCount; }

signals:
    void requestSeen();

private:
    QHttpServer *m_server;
    quint16 m_port = 0;
    std::function<Answer(const Request &)> m_answer;
    QList<Request> m_requests;
    QList<std::pair<Request, int>> m_answered;
    int m_waitingCount = 0;
};
