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
    };

    explicit RecordingServer(QObject *parent = nullptr);
    ~RecordingServer() override;

    // http://127.0.0.1:<port>
    QUrl address() const;

    // A configuration of the hosted services whose every address is this server.
    ServicesConfiguration configuration() const;

    // Answers the requests from now on; the default answers 200 with an empty body.
    void setAnswer(std::function<Answer(const Request &)> answer);

    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

signals:
    void requestSeen();

private:
    QHttpServer *m_server;
    quint16 m_port = 0;
    std::function<Answer(const Request &)> m_answer;
    QList<Request> m_requests;
};
