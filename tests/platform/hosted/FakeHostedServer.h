#pragma once

#include "platform/hosted/ServicesConfiguration.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QUrlQuery>

#include <memory>

class QHttpServer;
class QHttpServerResponder;

// An in-process stand-in for the hosted document database and file storage,
// speaking their REST wire formats on a local port. Tests fill it with
// documents (typed fields as the wire format has them) and objects, make
// chosen calls fail, and read back the requests it saw.
class FakeHostedServer : public QObject
{
    Q_OBJECT

public:
    static inline const QString projectId = QStringLiteral("night-project");
    static inline const QString apiKey = QStringLiteral("test-key-0123456789");
    static inline const QString bucket = QStringLiteral("night-bucket");

    explicit FakeHostedServer(QObject *parent = nullptr);
    ~FakeHostedServer() override;

    // A configuration whose database and storage addresses are this server.
    ServicesConfiguration configuration() const;

    // Documents of a collection, by document id, as typed wire-format fields.
    void putDocument(const QString &collection, const QString &documentId, const QJsonObject &fields);
    // Loads {"documents": {"<collection>/<id>": {<fields>}}, "files": {"<object path>": "<text body>"}}.
    bool loadFixture(const QString &path);
    void putFile(const QString &objectPath, const QByteArray &body);

    enum class Route { GetDocument, RunQuery, StorageObject };
    // Every request of the route answers with this HTTP status and an error body.
    void failRoute(Route route, int status);
    // The object's body is announced in full but the connection closes
    // after half of it.
    void dropHalfway(const QString &objectPath);
    // Requests for the object wait unanswered until releaseHeldFiles: a
    // download that is still running for as long as the test wants.
    void holdFile(const QString &objectPath);
    // Answers every waiting request in full and stops holding.
    void releaseHeldFiles();

    struct Request
    {
        QByteArray method;
        QByteArray encodedPath;
        QUrlQuery query;
        QByteArray authorization;
        QByteArray body;
    };
    QList<Request> requests() const { return m_requests; }
    int countRequests(Route route) const;

private:
    QHttpServer *m_server;
    quint16 m_port = 0;
    QMap<QString, QMap<QString, QJsonObject>> m_documents; // collection → id → fields, in id order
    QHash<QString, QByteArray> m_files;
    QHash<Route, int> m_failures;
    QSet<QString> m_dropped;
    QSet<QString> m_held;
    QList<std::pair<QString, std::shared_ptr<QHttpServerResponder>>> m_waiting;
    QList<Request> m_requests;
};
