#include "platform/audio/AudioThreadPriority.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTest>

#include <unistd.h>

namespace {

const QString rtkitService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString rtkitPath = QStringLiteral("/org/freedesktop/RealtimeKit1");

// RealtimeKit played on the private bus by a connection of this test, served
// by this thread's event loop: it answers only while the thread is not held
// up by a blocking call of its own.
class FakeRealtimeKit : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        calls.append(message.member());
        QDBusMessage reply = message.createReply();
        if (message.member() == QStringLiteral("Get")) {
            const QString property = message.arguments().value(1).toString();
            const QVariant value = property == QStringLiteral("MaxRealtimePriority") ? QVariant(20)
                : property == QStringLiteral("RTTimeUSecMax")                        ? QVariant(qlonglong(200000))
                                                                                     : QVariant(-15);
            reply << QVariant::fromValue(QDBusVariant(value));
        } else if (message.member() == QStringLiteral("MakeThreadRealtime")) {
            realtimeArguments = message.arguments();
        }
        connection.send(reply);
        return true;
    }

    QStringList calls;
    QVariantList realtimeArguments;
};

} // namespace

class TestAudioThreadPriority : public QObject
{
    Q_OBJECT

private slots:
    // The request returns before any answer and goes on with the answers as
    // they come: here RealtimeKit answers from the requesting thread itself,
    // which a blocking call would keep from answering until it timed out.
    void asksWithoutWaitingForTheBus()
    {
        const QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        if (session.isEmpty())
            QSKIP("needs a session bus (the test command runs one)");
        // The private session bus plays the system bus for this process.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", session);
        auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("rtkit"));
        FakeRealtimeKit rtkit;
        QVERIFY(bus.registerVirtualObject(rtkitPath, &rtkit));
        QVERIFY(bus.registerService(rtkitService));

        const pid_t thread = gettid();
        AudioThreadPriority::raise(thread);
        QTRY_COMPARE(rtkit.realtimeArguments, (QVariantList{quint64(thread), quint32(3)}));
        QCOMPARE(rtkit.calls, (QStringList{"Get", "Get", "MakeThreadRealtime"}));

        bus.unregisterService(rtkitService);
        QDBusConnection::disconnectFromBus(QStringLiteral("rtkit"));
    }
};

QTEST_GUILESS_MAIN(TestAudioThreadPriority)
#include "tst_audiothreadpriority.moc"
