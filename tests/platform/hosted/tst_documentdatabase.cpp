/*
 * Runs a REST document client against a fake HTTP server and checks single reads, a lower-bound
 * query on a number field, and the way failures come back. Each test gets a new server and client,
 * joined by the configuration held in HostedServices, which has to be set before a request goes
 * out and is cleared afterwards. The client answers through callbacks, so two helpers start a
 * call, run the event loop until the callback has fired, and hand the result back as a plain value
 * the tests can compare.
 */
#include "FakeHostedServer.h"

#include "platform/hosted/IdToken.h"
#include "platform/hosted/RestDocumentDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

// What a read's callback delivered. The done flag is separate because a failed read also leaves
// the document empty, so the document alone could not tell "failed" from "not answered yet".
struct DocumentOutcome
{
    bool done = false;
    std::optional<Document> document;
    QString error;
};

// What a query's callback delivered. A list that is present but empty is a success without
// matches; no list at all is a failure.
struct QueryOutcome
{
    bool done = false;
    std::optional<QList<Document>> documents;
    QString error;
};

// A number as the database's JSON carries it, tagged with its type: 100 becomes {"doubleValue":
// 100}. Whole numbers get the double tag too, so a test that wants the integer form has to build
// it by hand.
QJsonObject numberField(double value)
{
    return QJsonObject{{QStringLiteral("doubleValue"), value}};
}

QJsonObject textField(const QString &value)
{
    return QJsonObject{{QStringLiteral("stringValue"), value}};
}

} // namespace

class TestDocumentDatabase : public QObject
{
    Q_OBJECT

    FakeHostedServer *m_server = nullptr;
    // Both pointers are renewed by init() and deleted by cleanup(), so no test sees another's
    // documents, failures or recorded requests.
    RestDocumentDatabase *m_database = nullptr;

    // Reads one document and waits for the answer.
    DocumentOutcome get(const QString &collection, const QString &id)
    {
        DocumentOutcome outcome;
        // The callback writes into this function's local variable by reference, which is why the
        // wait has to come before the return.
        m_database->getDocument(collection, id, [&outcome](std::optional<Document> document, const QString &error) {
            outcome = {true, std::move(document), error};
        });
        // On failure QTRY_VERIFY leaves its function with a bare return, which would not compile
        // in one that returns a value. The lambda gives it a void function to leave. After a
        // timeout the test is marked as failed and the caller still gets an outcome, without a
        // document and without an error text.
        [&] { QTRY_VERIFY(outcome.done); }();
        return outcome;
    }

    // Asks for the sounds whose lastModifiedDate is at least the value, the bound included, and
    // waits in the same way as get().
    QueryOutcome query(double value)
    {
        QueryOutcome outcome;
        m_database->queryAtLeast(QStringLiteral("sounds"), QStringLiteral("lastModifiedDate"), value,
                                 [&outcome](std::optional<QList<Document>> documents, const QString &error) {
                                     outcome = {true, std::move(documents), error};
                                 });
        [&] { QTRY_VERIFY(outcome.done); }();
        return outcome;
    }

private slots:
    void init()
    {
        // The server comes first because the configuration is taken from it.
        m_server = new FakeHostedServer(this);
        m_database = new RestDocumentDatabase(this);
        HostedServices::setConfiguration(m_server->configuration());
        // One test sets a token and leaves it set, so it is emptied here; otherwise later requests
        // would carry it.
        HostedServices::setIdToken({});
    }

    void cleanup()
    {
        // The client is deleted before the server it talks to.
        delete m_database;
        delete m_server;
        HostedServices::setConfiguration(std::nullopt);
    }

    void readsTypedFields_data()
    {
        // Each row names one field of the fixture document and what all three readers must give
        // for it. A reader asked for the wrong type gives its empty value: the integer row expects
        // "" as text, an empty list, and 1700000000 as a number.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<double>("number");
        const QStringList none;
        QTest::newRow("text") << "text"
                              << "Rain" << none << 0.0;
        // Text made of digits is not converted: it reads as text and gives 0 as a number.
        QTest::newRow("text is no number") << "numericText"
                                           << "1700000000" << none << 0.0;
        QTest::newRow("integer") << "integer"
                                 << "" << none << 1700000000.0;
        QTest::newRow("2^53 is exact") << "exactLargeInteger"
                                       << "" << none << 9007199254740992.0;
        // A double holds each whole number up to 2^53 = 9007199254740992, but not
        // 9007199254740993, which would round to a neighbour. The reader must give 0 instead of a
        // number that is slightly wrong.
        QTest::newRow("2^53+1 is not") << "inexactLargeInteger"
                                       << "" << none << 0.0;
        QTest::newRow("largest integer is not") << "largestInteger"
                                                << "" << none << 0.0;
        QTest::newRow("double") << "double"
                                << "" << none << 1700000000.25;
        QTest::newRow("timestamp is no number") << "timestamp"
                                                << "" << none << 0.0;
        QTest::newRow("boolean") << "boolean"
                                 << "" << none << 0.0;
        QTest::newRow("null") << "null"
                              << "" << none << 0.0;
        QTest::newRow("list of text") << "texts"
                                      << "" << QStringList{"nature", "water"} << 0.0;
        // One element that is not text empties the whole list; the text elements are not returned
        // on their own.
        QTest::newRow("list with a number") << "mixedList"
                                            << "" << none << 0.0;
        QTest::newRow("empty list") << "emptyList"
                                    << "" << none << 0.0;
        QTest::newRow("map") << "map"
                             << "" << none << 0.0;
        QTest::newRow("reference") << "reference"
                                   << "" << none << 0.0;
        QTest::newRow("bytes are no text") << "bytes"
                                           << "" << none << 0.0;
        // An absent field reads just like one of the wrong type, so these readers cannot tell the
        // two apart.
        QTest::newRow("missing") << "absent"
                                 << "" << none << 0.0;
    }

    void readsTypedFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, list);
        QFETCH(double, number);
        // The fixtures macro has to be a string literal, as it is joined to the rest of the path
        // at compile time.
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/typed-fields.json")));
        const DocumentOutcome outcome = get(QStringLiteral("sounds"), QStringLiteral("typed"));
        // The optional is checked before it is dereferenced, and the client's own error is printed
        // when it is empty.
        QVERIFY2(outcome.document, qPrintable(outcome.error));
        QVERIFY(outcome.document->exists);
        QCOMPARE(outcome.document->text(field), text);
        QCOMPARE(outcome.document->textList(field), list);
        QCOMPARE(outcome.document->number(field), number);
    }

    // Reads the same document before and after a token is set. The client is not rebuilt in
    // between, so it has to pick the token up for each request.
    void sendsKeyAndBearerToken()
    {
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs"), {});
        QVERIFY(get(QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs")).document);
        HostedServices::setIdToken(QStringLiteral("token-1"));
        QVERIFY(get(QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs")).document);
        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), 2);
        // The encoded path is compared, so the parentheses of "(default)" have to arrive
        // unescaped.
        QCOMPARE(requests[0].encodedPath,
                 QByteArray("/v1/projects/night-project/databases/(default)/documents/sounds/deletedSoundsIDs"));
        QCOMPARE(requests[0].query.queryItemValue(QStringLiteral("key")), FakeHostedServer::apiKey);
        QVERIFY(requests[0].authorization.isEmpty());
        QCOMPARE(requests[1].authorization, QByteArray("Bearer token-1"));
    }

    // The database's "no such document" is an empty document, not an error.
    void missingDocumentHasNoFields()
    {
        // Nothing was put on the server, so it has no such document. The client must still deliver
        // a document, with exists false, and leave the error for real failures.
        const DocumentOutcome outcome = get(QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs"));
        QVERIFY2(outcome.document, qPrintable(outcome.error));
        QVERIFY(!outcome.document->exists);
        QVERIFY(outcome.document->fields.isEmpty());
    }

    // Stores dates of 100, 300, 250.5 and 200.25 and one document without a date, then asks for
    // 200.25 and above. The 100 and the undated document fall out, and the rest come in ascending
    // date order: same (200.25), newer (250.5), new (300).
    void queryFiltersByNumberField()
    {
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("old"),
                              {{QStringLiteral("id"), textField(QStringLiteral("old"))},
                               {QStringLiteral("lastModifiedDate"), numberField(100)}});
        // This date uses the integer form, whose value is a string in the JSON, so integers and
        // doubles have to be compared and sorted together.
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("new"),
                              {{QStringLiteral("id"), textField(QStringLiteral("new"))},
                               {QStringLiteral("lastModifiedDate"),
                                QJsonObject{{QStringLiteral("integerValue"), QStringLiteral("300")}}}});
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("newer"),
                              {{QStringLiteral("id"), textField(QStringLiteral("newer"))},
                               {QStringLiteral("lastModifiedDate"), numberField(250.5)}});
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("same"),
                              {{QStringLiteral("id"), textField(QStringLiteral("same"))},
                               {QStringLiteral("lastModifiedDate"), numberField(200.25)}});
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs"), {});

        QueryOutcome outcome = query(200.25);
        QVERIFY2(outcome.documents, qPrintable(outcome.error));
        QStringList ids;
        for (const Document &document : *outcome.documents)
            ids.append(document.text(QStringLiteral("id")));
        QCOMPARE(ids, (QStringList{"same", "newer", "new"}));

        // The matches alone would not show what was asked, so the body of the last request is
        // checked as well: the collection, the operator, and the bound sent as a double.
        const QJsonObject structuredQuery = QJsonDocument::fromJson(m_server->requests().last().body)
                                                .object()
                                                .value(QLatin1String("structuredQuery"))
                                                .toObject();
        QCOMPARE(structuredQuery.value(QLatin1String("from"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(QLatin1String("collectionId"))
                     .toString(),
                 QStringLiteral("sounds"));
        const QJsonObject filter
            = structuredQuery.value(QLatin1String("where")).toObject().value(QLatin1String("fieldFilter")).toObject();
        QCOMPARE(filter.value(QLatin1String("op")).toString(), QStringLiteral("GREATER_THAN_OR_EQUAL"));
        QCOMPARE(filter.value(QLatin1String("value")).toObject().value(QLatin1String("doubleValue")).toDouble(),
                 200.25);

        // A bound above all stored dates gives a present, empty list and not an error.
        outcome = query(1000);
        QVERIFY2(outcome.documents, qPrintable(outcome.error));
        QVERIFY(outcome.documents->isEmpty());
    }

    void failuresAreErrors_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("server error") << "status";
        QTest::newRow("unconfigured") << "unconfigured";
        QTest::newRow("unreachable") << "unreachable";
        QTest::newRow("wrong key") << "key";
    }

    void failuresAreErrors()
    {
        QFETCH(QString, failure);
        // A copy, so a row can spoil one setting and keep the others valid. It also holds the key
        // the error texts are searched for below.
        ServicesConfiguration configuration = m_server->configuration();
        if (failure == QLatin1String("status")) {
            // Both routes have to fail, since the test makes a read and a query.
            m_server->failRoute(FakeHostedServer::Route::GetDocument, 503);
            m_server->failRoute(FakeHostedServer::Route::RunQuery, 503);
        } else if (failure == QLatin1String("unconfigured")) {
            HostedServices::setConfiguration(std::nullopt);
        } else if (failure == QLatin1String("unreachable")) {
            // Listening without a port number lets the system pick a free one. Once the socket is
            // closed nobody listens there, so connections to that port are refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            configuration.documentDatabaseAddress
                = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
            closed.close();
            HostedServices::setConfiguration(configuration);
        } else {
            configuration.apiKey = QStringLiteral("wrong-key-0123456789");
            HostedServices::setConfiguration(configuration);
        }
        // The document exists in all rows, so a failure can only come from what the row broke.
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs"), {});

        const DocumentOutcome document = get(QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs"));
        const QueryOutcome result = query(0);
        QVERIFY(!document.document);
        QVERIFY(!result.documents);
        // Errors may end up in front of people or in logs, so they must say something and must not
        // contain the key. In the wrong-key row that is the wrong key itself, because the copy was
        // changed.
        for (const QString &error : {document.error, result.error}) {
            QVERIFY(!error.isEmpty());
            QVERIFY2(!error.contains(configuration.apiKey), qPrintable(error));
        }
        if (failure == QLatin1String("status"))
            QVERIFY2(document.error.contains(QLatin1String("503")), qPrintable(document.error));
    }
};

// Supplies a main() with a QCoreApplication, whose event loop the waits above depend on, and no
// GUI.
QTEST_GUILESS_MAIN(TestDocumentDatabase)
#include "tst_documentdatabase.moc"
