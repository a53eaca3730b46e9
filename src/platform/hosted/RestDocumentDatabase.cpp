/*
 * Reads documents over the service's REST interface, one by id or those whose field reaches a
 * minimum. Both calls build a path and perhaps a body, and pass them to send(), which moves to the
 * client's thread, adds project, key and token, and starts the request. The handler gets either a
 * null reply with an error text or a finished reply with an empty one. It then checks for a
 * failure, then for the expected JSON shape, and only then converts the documents, so the
 * completion receives a value or an error text.
 */
#include "platform/hosted/RestDocumentDatabase.h"

#include "platform/hosted/ClientInstance.h"
#include "platform/hosted/DocumentWireFormat.h"
#include "platform/hosted/HostedReplies.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// A stalled connection fails after this long without data, so the sync that
// waits for it always ends.
constexpr int transferTimeoutMs = 30000;

// Fills the gap in failure()'s texts, as in "The document database answered with HTTP status 503."
const QString serviceName = QStringLiteral("document database");

// The service's error object: {"error": {"code": 404, "message": …, "status": "NOT_FOUND"}},
// alone or as the first element of a query's stream.
QJsonObject serverError(const QJsonDocument &body)
{
    const QJsonObject object
        = body.isArray() ? (body.array().isEmpty() ? QJsonObject() : body.array().first().toObject()) : body.object();
    return object.value(QLatin1String("error")).toObject();
}

QString serverMessage(const QJsonDocument &body)
{
    return serverError(body).value(QLatin1String("message")).toString();
}

} // namespace

RestDocumentDatabase::RestDocumentDatabase(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // An abort also ends in finished, so a request open at quit still reaches its handler, with an
    // error.
    HostedReplies::abortRequestsOnQuit(m_network);
}

RestDocumentDatabase *RestDocumentDatabase::defaultInstance()
{
    return mainThreadInstance<RestDocumentDatabase>();
}

void RestDocumentDatabase::send(const QByteArray &documentsPath, const QByteArray &body, ReplyHandler handler)
{
    // Everything network runs on the client's own thread.
    QMetaObject::invokeMethod(
        this,
        [this, documentsPath, body, handler = std::move(handler)] {
            // Read anew for each request and on the client's thread, so a call made earlier uses
            // the configuration in force when it is its turn.
            const auto configuration = HostedServices::configuration();
            if (!configuration || HostedReplies::isQuitting()) {
                // A missing configuration is reported first, even while the app is quitting.
                handler(nullptr, configuration ? HostedReplies::quittingError() : HostedServices::notConfiguredError());
                return;
            }
            // documentsPath brings its own separator, because the two calls differ: "/users/42"
            // names a document, while ":runQuery" has to follow "documents" directly.
            const QByteArray path = "v1/projects/" + QUrl::toPercentEncoding(configuration->projectId)
                + "/databases/(default)/documents" + documentsPath;
            const QByteArray query = "key=" + QUrl::toPercentEncoding(configuration->apiKey);
            QNetworkRequest request = HostedReplies::request(
                HostedReplies::address(configuration->documentDatabaseAddress, path, query), transferTimeoutMs);
            QNetworkReply *reply;
            // Null, not merely empty, selects GET: an empty body that is not null would be posted.
            if (body.isNull()) {
                reply = m_network->get(request);
            } else {
                request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
                reply = m_network->post(request, body);
            }
            connect(reply, &QNetworkReply::finished, this, [reply, handler] {
                // The deletion waits for the event loop, so the reply is valid while the handler
                // runs; a handler must not keep it for later.
                reply->deleteLater();
                handler(reply, {});
            });
        },
        Qt::QueuedConnection);
}

void RestDocumentDatabase::getDocument(const QString &collection, const QString &documentId,
                                       DocumentCompletion completion)
{
    // Each part is encoded by itself, so a slash inside an id becomes %2F and adds no path level:
    // "a/b" turns into "a%2Fb".
    const QByteArray path = '/' + QUrl::toPercentEncoding(collection) + '/' + QUrl::toPercentEncoding(documentId);
    send(path, QByteArray(), [completion = std::move(completion)](QNetworkReply *reply, const QString &error) {
        if (!reply) {
            completion(std::nullopt, error);
            return;
        }
        // The body is read before the status is judged, since an error reply carries its reason
        // there. Text that is not JSON gives a null document, from which the error lookups get
        // empty strings.
        const QJsonDocument body = QJsonDocument::fromJson(reply->readAll());
        // The service's own "no such document", not any 404 (a wrong address).
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 404
            && serverError(body).value(QLatin1String("status")).toString() == QLatin1String("NOT_FOUND")) {
            // A missing document is an answer, not a failure: the completion gets an empty
            // Document, while no value stands for an error. This has to come before failure(),
            // which would turn the 404 into an error text.
            completion(Document(), {});
            return;
        }
        const QString failure = HostedReplies::failure(reply, serviceName, serverMessage(body));
        if (!failure.isEmpty()) {
            completion(std::nullopt, failure);
            return;
        }
        // Reached only with a success status, so this catches a reply whose body is not JSON or is
        // JSON of another shape, such as an array.
        if (!body.isObject()) {
            completion(std::nullopt, QStringLiteral("The document database sent a document that is not JSON."));
            return;
        }
        completion(DocumentWireFormat::document(body.object()), {});
    });
}

void RestDocumentDatabase::queryAtLeast(const QString &collection, const QString &field, double value,
                                        QueryCompletion completion)
{
    // For the field "score" and the value 10 this asks for documents with a score of 10 or more.
    // The value goes out as a double even when it is whole.
    const QJsonObject filter{
        {QStringLiteral("field"), QJsonObject{{QStringLiteral("fieldPath"), field}}},
        {QStringLiteral("op"), QStringLiteral("GREATER_THAN_OR_EQUAL")},
        {QStringLiteral("value"), QJsonObject{{QStringLiteral("doubleValue"), value}}},
    };
    const QJsonObject structuredQuery{
        {QStringLiteral("from"), QJsonArray{QJsonObject{{QStringLiteral("collectionId"), collection}}}},
        {QStringLiteral("where"), QJsonObject{{QStringLiteral("fieldFilter"), filter}}},
    };
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("structuredQuery"), structuredQuery}})
                                .toJson(QJsonDocument::Compact);
    send(":runQuery", body, [completion = std::move(completion)](QNetworkReply *reply, const QString &error) {
        if (!reply) {
            completion(std::nullopt, error);
            return;
        }
        const QJsonDocument response = QJsonDocument::fromJson(reply->readAll());
        // The server's message is used only with a status outside 200 to 299, so looking it up in
        // a good response does no harm.
        const QString failure = HostedReplies::failure(reply, serviceName, serverMessage(response));
        if (!failure.isEmpty()) {
            completion(std::nullopt, failure);
            return;
        }
        if (!response.isArray()) {
            completion(std::nullopt, QStringLiteral("The document database sent a query result that is not JSON."));
            return;
        }
        // One element per document; an element without a document only
        // reports the read time, and one with an error ends the stream.
        QList<Document> documents;
        for (const QJsonValue &element : response.array()) {
            const QJsonObject object = element.toObject();
            // The status goes out ahead of the stream, so an error can still arrive under a 200.
            // The documents gathered so far are dropped, and the caller never takes a partial
            // result for the whole.
            if (object.contains(QLatin1String("error"))) {
                const QString message
                    = object.value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString();
                // trimmed() removes the space left at the end when the error has no message.
                completion(
                    std::nullopt,
                    QStringLiteral("The document database ended the query with an error. %1").arg(message).trimmed());
                return;
            }
            if (object.contains(QLatin1String("document")))
                documents.append(DocumentWireFormat::document(object.value(QLatin1String("document")).toObject()));
        }
        // A query that matches nothing ends here with an empty list, which is distinct from the
        // missing value of a failure.
        completion(documents, {});
    });
}
