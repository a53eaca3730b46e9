/*
 * Checks how a services configuration is read from JSON and how it becomes the process-wide one.
 * Parsing starts from one valid object, and the rejected objects differ from it in a single
 * member, so the error can be matched to that member. The bootstrap tests set the resource
 * directory first and then call HostedServices::configure(), with an override file or with an
 * empty path that selects the package's resource. Both the configuration and the resource
 * directory are global, which is why cleanup() resets them after each test.
 */
#include "platform/bundle/Bundle.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// No two values are equal, so a reader that mixes up two members fails the comparisons. The file
// storage address also differs in form, with https and a path.
QJsonObject validObject()
{
    return QJsonObject{
        {QStringLiteral("projectId"), QStringLiteral("night-project")},
        {QStringLiteral("apiKey"), QStringLiteral("SECRET-KEY-123")},
        {QStringLiteral("storageBucket"), QStringLiteral("night-bucket")},
        {QStringLiteral("documentDatabaseAddress"), QStringLiteral("http://127.0.0.1:9000")},
        {QStringLiteral("fileStorageAddress"), QStringLiteral("https://files.example/base")},
        {QStringLiteral("signInAddress"), QStringLiteral("http://127.0.0.1:9002")},
        {QStringLiteral("analyticsAddress"), QStringLiteral("http://127.0.0.1:9003")},
        {QStringLiteral("pushAddress"), QStringLiteral("http://127.0.0.1:9004")},
    };
}

QByteArray toJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

} // namespace

class TestServicesConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        HostedServices::setConfiguration(std::nullopt);
        Bundle::setResourceDirectory({});
    }

    void readsEveryMember()
    {
        QString error;
        const auto configuration = ServicesConfiguration::fromJson(toJson(validObject()), &error);
        // On failure this leaves the test and prints the parser's own message, so the dereferences
        // below are reached only with a value.
        QVERIFY2(configuration, qPrintable(error));
        QCOMPARE(configuration->projectId, QStringLiteral("night-project"));
        QCOMPARE(configuration->apiKey, QStringLiteral("SECRET-KEY-123"));
        QCOMPARE(configuration->storageBucket, QStringLiteral("night-bucket"));
        QCOMPARE(configuration->documentDatabaseAddress, QUrl(QStringLiteral("http://127.0.0.1:9000")));
        QCOMPARE(configuration->fileStorageAddress, QUrl(QStringLiteral("https://files.example/base")));
        QCOMPARE(configuration->signInAddress, QUrl(QStringLiteral("http://127.0.0.1:9002")));
        QCOMPARE(configuration->analyticsAddress, QUrl(QStringLiteral("http://127.0.0.1:9003")));
        QCOMPARE(configuration->pushAddress, QUrl(QStringLiteral("http://127.0.0.1:9004")));
        // The written form reads back the same.
        const auto again = ServicesConfiguration::fromJson(configuration->toJson(), &error);
        QVERIFY2(again, qPrintable(error));
        // Compares the two written forms, which covers the whole output of toJson() without
        // listing the members again.
        QCOMPARE(again->toJson(), configuration->toJson());
    }

    void rejectsBadInput_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("member");
        // Builds a valid document with one member altered. An Undefined value removes the member,
        // so the "key missing" row keeps seven of the eight; other values replace what was there.
        const auto with = [](const char *key, const QJsonValue &value) {
            QJsonObject object = validObject();
            if (value.isUndefined())
                object.remove(QLatin1String(key));
            else
                object.insert(QLatin1String(key), value);
            return toJson(object);
        };
        // Neither this truncated text nor the array below is a JSON object, so there is no member
        // for the error to name.
        QTest::newRow("not json") << QByteArray("{\"projectId\": ") << QString();
        QTest::newRow("array") << QByteArray("[]") << QString();
        QTest::newRow("key missing") << with("apiKey", QJsonValue::Undefined) << QStringLiteral("apiKey");
        QTest::newRow("empty bucket") << with("storageBucket", QString()) << QStringLiteral("storageBucket");
        // The member is present but is not a string, so testing for presence alone would let it
        // through.
        QTest::newRow("number project") << with("projectId", 7) << QStringLiteral("projectId");
        QTest::newRow("address missing") << with("pushAddress", QJsonValue::Undefined) << QStringLiteral("pushAddress");
        // A well-formed address, but with a scheme other than the http and https of the valid
        // object.
        QTest::newRow("file scheme") << with("fileStorageAddress", QStringLiteral("file:///etc"))
                                     << QStringLiteral("fileStorageAddress");
        QTest::newRow("no host") << with("signInAddress", QStringLiteral("http://")) << QStringLiteral("signInAddress");
        // Has a path but neither scheme nor host, whereas the row above has a scheme and lacks
        // only the host.
        QTest::newRow("relative") << with("analyticsAddress", QStringLiteral("/v1"))
                                  << QStringLiteral("analyticsAddress");
        // The key's text is placed in the bad value itself, so an error message that quoted the
        // value would fail the last check of rejectsBadInput().
        QTest::newRow("query") << with("documentDatabaseAddress", QStringLiteral("http://h/?key=SECRET-KEY-123"))
                               << QStringLiteral("documentDatabaseAddress");
    }

    void rejectsBadInput()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, member);
        QString error;
        QVERIFY(!ServicesConfiguration::fromJson(json, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(error.contains(member));
        // Messages may name the member at fault but must not repeat the key, which most of the
        // rejected documents contain.
        QVERIFY(!error.contains(QStringLiteral("SECRET-KEY-123")));
    }

    // The package carries a configuration written from the build settings.
    void packageResourceConfigures()
    {
        Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
        QString error;
        QVERIFY2(HostedServices::configure({}, &error), qPrintable(error));
        QVERIFY(HostedServices::configuration());
        // The values depend on the build, so only their presence is checked.
        QVERIFY(!HostedServices::configuration()->apiKey.isEmpty());
    }

    void overrideFileReplacesPackage()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("services.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(toJson(validObject()));
        // Writes are buffered; closing puts them on disk before configure() opens the file by its
        // name.
        file.close();
        // The package's resource is made available as well, so the project name below shows which
        // of the two sources won.
        Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
        QString error;
        QVERIFY2(HostedServices::configure(file.fileName(), &error), qPrintable(error));
        QCOMPARE(HostedServices::configuration()->projectId, QStringLiteral("night-project"));
    }

    // A failed bootstrap leaves no configuration behind, not the last good one.
    void failureLeavesServicesUnconfigured_data()
    {
        QTest::addColumn<QString>("overrideFile");
        QTest::addColumn<QString>("resourceDirectory");
        // The package's resource is usable in this row: a missing override must be an error and
        // not a reason to fall back to the package.
        QTest::newRow("missing override")
            << QStringLiteral("no-such-file.json") << QString(LUNAVENDREL_PACKAGE_RESOURCES_DIR);
        // The word "empty" is a marker that the test body replaces with its temporary directory,
        // whose path is not known when the rows are made.
        QTest::newRow("package without resource") << QString() << QStringLiteral("empty");
    }

    void failureLeavesServicesUnconfigured()
    {
        QFETCH(QString, overrideFile);
        QFETCH(QString, resourceDirectory);
        QTemporaryDir dir;
        Bundle::setResourceDirectory(resourceDirectory == QLatin1String("empty") ? dir.path() : resourceDirectory);
        // Starts from a valid configuration; otherwise the last check would hold even if a failed
        // configure() left the old one in place.
        HostedServices::setConfiguration(ServicesConfiguration::fromJson(toJson(validObject()), nullptr));
        QString error;
        // An empty override is passed on as it is, because joining it to the directory would turn
        // it into a path.
        QVERIFY(!HostedServices::configure(overrideFile.isEmpty() ? QString() : dir.filePath(overrideFile), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!HostedServices::configuration());
    }
};

QTEST_GUILESS_MAIN(TestServicesConfiguration)
#include "tst_servicesconfiguration.moc"
