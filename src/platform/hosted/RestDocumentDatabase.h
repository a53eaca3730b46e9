#pragma once

#include "platform/hosted/DocumentDatabase.h"

#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;

// The document database over its public v1 REST interface:
//   GET  <base>/v1/projects/<project>/databases/(default)/documents/<collection>/<id>?key=<API key>
//   POST <base>/v1/projects/<project>/databases/(default)/documents:runQuery?key=<API key>
// with the bearer token of the signed-in user. Configured from
// HostedServices::configuration() at each call; unconfigured, every call
// fails at once.
class RestDocumentDatabase : public QObject, public DocumentDatabase
{
    Q_OBJECT

public:
    explicit RestDocumentDatabase(QObject *parent = nullptr);

    // The app's client, made on first use on the main thread.
    static RestDocumentDatabase *defaultInstance();

    void getDocument(const QString &collection, const QString &documentId, DocumentCompletion completion) override;
    void queryAtLeast(const QString &collection, const QString &field, double value,
                      QueryCompletion completion) override;

private:
    using ReplyHandler = std::function<void(QNetworkReply *reply, const QString &error)>;
    void send(const QByteArray &documentsPath, const QByteArray &body, ReplyHandler handler);

    QNetworkAccessManager *m_network;
};
