/*
 * Calls the app delegate's notification and messaging callbacks directly and compares the console
 * text they print, character for character. A console sink collects the text in m_console; init
 * empties it and installs the sink before each test row, and cleanup removes it. The payload test
 * runs one table through three callbacks, which share the payload line but differ in the message
 * id line and the completion.
 */
#include "app/AppDelegate.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Names the delegate method a table row goes to, so that one test function covers all three.
enum class Callback { WillPresent, Response, Background };

} // namespace

// Lets the enum be stored in a test data column and fetched again; the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Callback)

class TestAppDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void payloadLines_data();
    void payloadLines();
    void registrationTokenLine_data();
    void registrationTokenLine();
    void remoteNotificationRegistrationPrintsNothing();

private:
    QTemporaryDir m_dataRoot;
    QString m_console;
};

void TestAppDelegate::initTestCase()
{
    DataLocations::setRoot(m_dataRoot.path());
}

void TestAppDelegate::init()
{
    m_console.clear();
    // The sink appends, as one callback can print several lines.
    Console::setSink([this](const QString &text) { m_console += text; });
}

void TestAppDelegate::cleanup()
{
    // The sink captures this object, so it is not left installed after the test.
    Console::setSink({});
}

void TestAppDelegate::payloadLines_data()
{
    QTest::addColumn<Callback>("callback");
    QTest::addColumn<QVariantMap>("userInfo");
    QTest::addColumn<QString>("expected");

    // Mixes a nested map, text, a number and a boolean. The percent sign in the id must come out
    // unchanged, which would fail if the text were used as a printf format.
    const QVariantMap withId{
        {QStringLiteral("aps"),
         QVariantMap{{QStringLiteral("alert"), QStringLiteral("Time for bed")}, {QStringLiteral("badge"), 1}}},
        {QStringLiteral("gcm.message_id"), QStringLiteral("0:1700000000%abc")},
        {QStringLiteral("Volume"), 0.5},
        {QStringLiteral("isQuiet"), true},
    };
    // Entries follow the key order of QVariantMap, where capitals sort before small letters:
    // Volume comes first, then aps, gcm.message_id and isQuiet.
    const QString infoLine
        = QStringLiteral("User Info: [\"Volume\": 0.5, \"aps\": [\"alert\": \"Time for bed\", \"badge\": 1], "
                         "\"gcm.message_id\": \"0:1700000000%abc\", \"isQuiet\": true]\n");
    // Without a message id the payload line is the whole output.
    const QVariantMap withoutId{{QStringLiteral("topic"), QStringLiteral("DeepDiveNotifications")}};
    const QString shortInfoLine = QStringLiteral("User Info: [\"topic\": \"DeepDiveNotifications\"]\n");

    QTest::newRow("foreground, with message id")
        << Callback::WillPresent << withId << infoLine + QStringLiteral("Message ID: 0:1700000000%abc\n");
    QTest::newRow("foreground, without message id") << Callback::WillPresent << withoutId << shortInfoLine;
    // The response callback words its id line differently from the other two.
    QTest::newRow("response, with message id")
        << Callback::Response << withId
        << infoLine + QStringLiteral("Message ID from userNotificationCenter didReceive: 0:1700000000%abc\n");
    QTest::newRow("response, without message id") << Callback::Response << withoutId << shortInfoLine;
    QTest::newRow("background, with message id")
        << Callback::Background << withId << infoLine + QStringLiteral("Message ID: 0:1700000000%abc\n");
    QTest::newRow("background, without message id") << Callback::Background << withoutId << shortInfoLine;
    // An id that is a number still gives an id line, and 42 stands without quotes in both lines.
    QTest::newRow("background, number as message id")
        << Callback::Background << QVariantMap{{QStringLiteral("gcm.message_id"), 42}}
        << QStringLiteral("User Info: [\"gcm.message_id\": 42]\nMessage ID: 42\n");
    // Quotes inside text are escaped, an invalid QVariant prints as nil, and a hash prints like a
    // map. The hash has one entry because its order would not be fixed with more.
    QTest::newRow("background, lists, absent values and a hash")
        << Callback::Background
        << QVariantMap{{QStringLiteral("topics"), QStringList{QStringLiteral("A \"b\""), QStringLiteral("C")}},
                       {QStringLiteral("none"), QVariant()},
                       {QStringLiteral("extra"), QVariantHash{{QStringLiteral("n"), 3}}}}
        << QStringLiteral("User Info: [\"extra\": [\"n\": 3], \"none\": nil, \"topics\": [\"A \\\"b\\\"\", \"C\"]]\n");
    // An empty payload prints [:], which differs from an empty list.
    QTest::newRow("foreground, empty payload")
        << Callback::WillPresent << QVariantMap() << QStringLiteral("User Info: [:]\n");
}

void TestAppDelegate::payloadLines()
{
    QFETCH(Callback, callback);
    QFETCH(QVariantMap, userInfo);
    QFETCH(QString, expected);

    AppDelegate delegate;
    int completions = 0;
    switch (callback) {
    case Callback::WillPresent:
        delegate.willPresentNotification({QStringLiteral("n"), userInfo}, [&](NotificationPresentationOptions options) {
            // 19 is 16 + 2 + 1, three bits for the three options; a further option would change
            // the sum.
            ++completions;
            // Banner, sound and badge; no list entry and no alert style.
            QCOMPARE(options.toInt(), 19);
        });
        break;
    case Callback::Response:
        delegate.didReceiveNotificationResponse({{QStringLiteral("n"), userInfo}}, [&] { ++completions; });
        break;
    case Callback::Background:
        delegate.didReceiveRemoteNotification(userInfo, [&](BackgroundFetchResult result) {
            ++completions;
            // The result is the same for each background row, with or without a message id.
            QCOMPARE(result, BackgroundFetchResult::NewData);
        });
        break;
    }
    // No event loop has run since the call, so the callback must have completed before it
    // returned, and exactly once.
    QCOMPARE(completions, 1);
    QCOMPARE(m_console, expected);
}

void TestAppDelegate::registrationTokenLine_data()
{
    QTest::addColumn<std::optional<QString>>("token");
    QTest::addColumn<QString>("expected");

    // A long token shows just its last four characters and its length, so the full token never
    // reaches the console.
    QTest::newRow("token") << std::optional<QString>(QStringLiteral("Kx-06plzHFnfPTmQYzdUZU8AMDjlTIZUjsx2-KdFAvI"))
                           << QStringLiteral("Device token:  [\"token\": \"…FAvI (43 characters)\"]\n");
    // An absent token prints as empty text, not as nil.
    QTest::newRow("no token") << std::optional<QString>() << QStringLiteral("Device token:  [\"token\": \"\"]\n");
    // With six characters, even the last four would give away most of the token, so the length
    // stands alone.
    QTest::newRow("short token shows no characters")
        << std::optional<QString>(QStringLiteral("abcdef"))
        << QStringLiteral("Device token:  [\"token\": \"(6 characters)\"]\n");
}

void TestAppDelegate::registrationTokenLine()
{
    QFETCH(std::optional<QString>, token);
    QFETCH(QString, expected);
    // The delegate is a temporary that is gone after this statement, so the line has to be printed
    // during the call.
    AppDelegate().messagingDidReceiveRegistrationToken(token);
    QCOMPARE(m_console, expected);
}

void TestAppDelegate::remoteNotificationRegistrationPrintsNothing()
{
    AppDelegate delegate;
    // Success and failure are both reported to the same delegate; neither may print.
    delegate.didRegisterForRemoteNotifications(QByteArray::fromHex("0123456789abcdef"));
    delegate.didFailToRegisterForRemoteNotifications(QStringLiteral("no service"));
    QCOMPARE(m_console, QString());
}

QTEST_GUILESS_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
