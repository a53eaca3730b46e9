/*
 * Answers document queries, document reads and file downloads over HTTP from data the test has put
 * in, and records each request for later checks. All of it goes through one handler set in the
 * constructor, which records the request and then tries the storage path, the API key, the query
 * path and the document path in that order. The put, fail, drop and hold methods only fill tables
 * that the handler looks up as requests arrive. A held download is not answered by the handler:
 * its responder waits in m_waiting until releaseHeldFiles sends the body.
 */
#include "FakeHostedServer.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>

namespace {

// Has no slash at the end because ":runQuery" follows it directly, while a document path adds '/'
// first. storagePrefix does end in a slash, so what follows it is the object name. Both need the
// class's inline strings to be initialized earlier, which holds because the header defines them
// above this point.
const QByteArray documentsPrefix
    = "/v1/projects/" + FakeHostedServer::projectId.toUtf8() + "/databases/(default)/documents";
const QByteArray storagePrefix = "/v0/b/" + FakeHostedServer::bucket.toUtf8() + "/o/";

// For 404 this gives {"error":{"code":404,"message":"Not Found.","status":"NOT_FOUND"}}. The code
// repeats the HTTP status, so callers pass the same number here and to respond.
QByteArray errorBody(int status, const char *state, const QString &message)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("error"),
                                      QJsonObject{{QStringLiteral("code"), status},
                                                  {QStringLiteral("message"), message},
                                                  {QStringLiteral("status"), QLatin1String(state)}}}})
        .toJson(QJsonDocument::Compact);
}

void respond(QHttpServerResponder &responder, int status, const QByteArray &body,
             const QByteArray &type = "application/json")
{
    responder.write(body, type, QHttpServerResponder::StatusCode(status));
}

// A typed value has its type as the key. {"doubleValue": 1.5} gives 1.5, and {"integerValue":
// "42"} gives 42, since the wire format writes integers as strings; a bare JSON number under
// integerValue would read as 0. Other types, and the empty object of a missing field, give
// nullopt.
std::optional<double> numberOf(const QJsonObject &typed)
{
    if (typed.contains(QLatin1String("doubleValue")))
        return typed.value(QLatin1String("doubleValue")).toDouble();
    if (typed.contains(QLatin1String("integerValue")))
        return typed.value(QLatin1String("integerValue")).toString().toDouble();
    return std::nullopt;
}

} // namespace

FakeHostedServer::FakeHostedServer(QObject *parent)
    : QObject(parent)
    , m_server(new QHttpServer(this))
{
    // The missing handler runs for requests that match no route. No routes are set, so it gets
    // every request.
    m_server->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        // Stays percent-encoded so that a %2F inside an object name or a document id is not taken
        // for a separator. Those names are decoded only after the path has been cut up.
        const QByteArray path = request.url().path(QUrl::FullyEncoded).toUtf8();
        Request seen;
        seen.method = request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET";
        seen.encodedPath = path;
        seen.query = request.query();
        seen.body = request.body();
        for (const auto &header : request.headers())
            if (header.first.compare("authorization", Qt::CaseInsensitive) == 0)
                seen.authorization = header.second;
        // Recorded before any check, so refused, held and dropped requests are in the list as
        // well.
        m_requests.append(seen);

        // Storage is handled before the key check, so a download needs no key parameter.
        if (path.startsWith(storagePrefix)) {
            // A planned failure comes first: it wins over a missing, held or dropped object.
            if (m_failures.contains(Route::StorageObject)) {
                const int status = m_failures.value(Route::StorageObject);
                respond(responder, status, errorBody(status, "FAILED", QStringLiteral("Storage failure")));
                return;
            }
            const QString object = QUrl::fromPercentEncoding(path.mid(storagePrefix.size()));
            // Only a request with alt=media gets the body. Without it the answer is the same 404
            // as for an unknown object.
            if (seen.query.queryItemValue(QStringLiteral("alt")) != QLatin1String("media")
                || !m_files.contains(object)) {
                respond(responder, 404, errorBody(404, "NOT_FOUND", QStringLiteral("Not Found.")));
                return;
            }
            const QByteArray body = m_files.value(object);
            // Tested before m_dropped, so an object in both sets waits here and later gets its
            // whole body from releaseHeldFiles.
            if (m_held.contains(object)) {
                // The responder can only be moved, so it goes to the heap, where it outlives this
                // call and leaves the request open.
                m_waiting.append({object, std::make_shared<QHttpServerResponder>(std::move(responder))});
                return;
            }
            if (m_dropped.contains(object)) {
                // Written to the socket by hand, because the responder would announce the length
                // it really sends. For a body of 11 bytes the header says 11 and 5 follow.
                // disconnectFromHost lets pending bytes go out before it closes, so the client
                // does get that half.
                QTcpSocket *socket = responder.socket();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body.left(body.size() / 2));
                socket->flush();
                socket->disconnectFromHost();
                return;
            }
            respond(responder, 200, body, "application/octet-stream");
            return;
        }

        // Everything past this point needs the right key, so an unknown path without it gets 400
        // and not 404.
        if (seen.query.queryItemValue(QStringLiteral("key")) != apiKey) {
            respond(responder, 400, errorBody(400, "INVALID_ARGUMENT", QStringLiteral("API key not valid.")));
            return;
        }
        if (path == documentsPrefix + ":runQuery" && seen.method == "POST") {
            if (m_failures.contains(Route::RunQuery)) {
                const int status = m_failures.value(Route::RunQuery);
                respond(responder, status,
                        errorBody(status, "UNAVAILABLE", QStringLiteral("The service is unavailable.")));
                return;
            }
            // A missing member gives an empty object or an undefined value at each step down, so a
            // malformed body passes through here and ends in the 400 below, as its op matches
            // neither operator.
            const QJsonObject query
                = QJsonDocument::fromJson(seen.body).object().value(QLatin1String("structuredQuery")).toObject();
            const QString collection = query.value(QLatin1String("from"))
                                           .toArray()
                                           .first()
                                           .toObject()
                                           .value(QLatin1String("collectionId"))
                                           .toString();
            const QJsonObject filter
                = query.value(QLatin1String("where")).toObject().value(QLatin1String("fieldFilter")).toObject();
            const QString field
                = filter.value(QLatin1String("field")).toObject().value(QLatin1String("fieldPath")).toString();
            const auto threshold = numberOf(filter.value(QLatin1String("value")).toObject());
            const QString operation = filter.value(QLatin1String("op")).toString();
            const bool takesEqual = operation == QLatin1String("GREATER_THAN_OR_EQUAL");
            // The one filter understood is a field greater than, or greater than or equal to, a
            // number. No other part of the query is read apart from the collection, so a limit in
            // it has no effect.
            if ((!takesEqual && operation != QLatin1String("GREATER_THAN")) || !threshold) {
                respond(responder, 400, errorBody(400, "INVALID_ARGUMENT", QStringLiteral("Unsupported query.")));
                return;
            }
            // The service orders an inequality query by the field, then by name.
            QList<std::pair<double, QString>> selected;
            const auto documents = m_documents.value(collection);
            for (auto it = documents.begin(); it != documents.end(); ++it) {
                const auto value = numberOf(it.value().value(field).toObject());
                // With a threshold of 5, GREATER_THAN takes 6 but not 5, and GREATER_THAN_OR_EQUAL
                // takes both. A document without the field, or with something other than a number
                // in it, is left out.
                if (value && (*value > *threshold || (takesEqual && *value == *threshold)))
                    selected.append({*value, it.key()});
            }
            // Pairs compare by value and then by id, so (5, "c"), (3, "b"), (5, "a") becomes (3,
            // "b"), (5, "a"), (5, "c").
            std::stable_sort(selected.begin(), selected.end());
            QJsonArray stream;
            for (const auto &[value, id] : selected) {
                // mid(1) drops the leading slash, because the name is a resource name starting
                // with "projects/" and not a URL path.
                stream.append(QJsonObject{{QStringLiteral("document"),
                                           QJsonObject{{QStringLiteral("name"),
                                                        QString::fromUtf8(documentsPrefix.mid(1)) + QLatin1Char('/')
                                                            + collection + QLatin1Char('/') + id},
                                                       {QStringLiteral("fields"), documents.value(id)}}},
                                          {QStringLiteral("readTime"), QStringLiteral("2026-01-01T00:00:00Z")}});
            }
            // A query that matches nothing still answers with one entry that has only a readTime,
            // so the array is not empty and a client has to look for "document" in each entry.
            if (stream.isEmpty())
                stream.append(QJsonObject{{QStringLiteral("readTime"), QStringLiteral("2026-01-01T00:00:00Z")}});
            respond(responder, 200, QJsonDocument(stream).toJson(QJsonDocument::Compact));
            return;
        }
        if (path.startsWith(documentsPrefix + '/') && seen.method == "GET") {
            if (m_failures.contains(Route::GetDocument)) {
                const int status = m_failures.value(Route::GetDocument);
                respond(responder, status,
                        errorBody(status, "UNAVAILABLE", QStringLiteral("The service is unavailable.")));
                return;
            }
            // The added 1 skips the slash after the prefix, so a rest of "stories/a%20b" gives the
            // collection "stories" and the id "a b". value gives an empty result when a part is
            // missing, and the size check below refuses shorter and deeper paths.
            const QList<QByteArray> parts = path.mid(documentsPrefix.size() + 1).split('/');
            const QString collection = parts.value(0);
            const QString id = QUrl::fromPercentEncoding(parts.value(1));
            if (parts.size() != 2 || !m_documents.value(collection).contains(id)) {
                respond(responder, 404, errorBody(404, "NOT_FOUND", QStringLiteral("Document not found.")));
                return;
            }
            respond(responder, 200,
                    QJsonDocument(QJsonObject{{QStringLiteral("name"), QString::fromUtf8(path.mid(1))},
                                              {QStringLiteral("fields"), m_documents.value(collection).value(id)}})
                        .toJson(QJsonDocument::Compact));
            return;
        }
        respond(responder, 404, "Not Found", "text/plain");
    });
    // No port is given, so the system picks a free one and several servers can run side by side.
    m_port = m_server->listen(QHostAddress::LocalHost);
}

FakeHostedServer::~FakeHostedServer() = default;

// All the services get this one address, but only database and storage paths have data behind
// them. A call to another service ends in the handler's 400 or 404 and is still recorded.
ServicesConfiguration FakeHostedServer::configuration() const
{
    const QUrl address(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
    ServicesConfiguration configuration;
    configuration.projectId = projectId;
    configuration.apiKey = apiKey;
    configuration.storageBucket = bucket;
    configuration.documentDatabaseAddress = address;
    configuration.fileStorageAddress = address;
    configuration.signInAddress = address;
    configuration.analyticsAddress = address;
    configuration.pushAddress = address;
    return configuration;
}

// A second document with the same id replaces the first, and the collection comes into being with
// its first document.
void FakeHostedServer::putDocument(const QString &collection, const QString &documentId, const QJsonObject &fields)
{
    m_documents[collection].insert(documentId, fields);
}

// Fails when the file cannot be opened or a document key is not exactly "collection/id". Documents
// before the bad key stay loaded, and the files are then not reached.
bool FakeHostedServer::loadFixture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject fixture = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject documents = fixture.value(QLatin1String("documents")).toObject();
    for (auto it = documents.begin(); it != documents.end(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('/'));
        if (parts.size() != 2)
            return false;
        putDocument(parts[0], parts[1], it.value().toObject());
    }
    const QJsonObject files = fixture.value(QLatin1String("files")).toObject();
    for (auto it = files.begin(); it != files.end(); ++it)
        putFile(it.key(), it.value().toString().toUtf8());
    return true;
}

void FakeHostedServer::putFile(const QString &objectPath, const QByteArray &body)
{
    m_files.insert(objectPath, body);
}

// Nothing in the class takes a failure back, so it lasts as long as the server. A second call for
// the same route replaces the status.
void FakeHostedServer::failRoute(Route route, int status)
{
    m_failures.insert(route, status);
}

void FakeHostedServer::dropHalfway(const QString &objectPath)
{
    m_dropped.insert(objectPath);
}

void FakeHostedServer::holdFile(const QString &objectPath)
{
    m_held.insert(objectPath);
}

void FakeHostedServer::releaseHeldFiles()
{
    m_held.clear();
    // Empties the member before answering, so that each waiting request is answered once. The
    // bodies are looked up now and not when the requests came, so a putFile made in between
    // changes what the waiting clients get.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto &[object, responder] : waiting)
        respond(*responder, 200, m_files.value(object), "application/octet-stream");
}

// Sorts by path alone, whatever the answer was. A path that is neither storage nor a query counts
// as GetDocument, even if it names no document.
int FakeHostedServer::countRequests(Route route) const
{
    int count = 0;
    for (const Request &request : m_requests) {
        const bool storage = request.encodedPath.startsWith(storagePrefix);
        const bool query = request.encodedPath.endsWith(":runQuery");
        if ((route == Route::StorageObject && storage) || (route == Route::RunQuery && query)
            || (route == Route::GetDocument && !storage && !query))
            ++count;
    }
    return count;
}
