#include "platform/media/AudioOutputInterruptionSource.h"
#include "platform/media/AudioSessionInterruptionCenter.h"
#include "platform/media/SleepInterruptionSource.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>
#include <QThread>

#include <thread>

using AudioSessionInterruption::Type;

namespace {

// The interruption types posted to a centre, in order; a notice without a
// readable type shows as -1.
class PostedTypes : public QObject
{
public:
    explicit PostedTypes(AudioSessionInterruptionCenter &center)
    {
        connect(&center, &AudioSessionInterruptionCenter::interruptionNotification, this,
                [this](const AudioSessionInterruptionNotification &notification) {
                    receivingThread = QThread::currentThread();
                    const auto type = notification.userInfo ? notification.userInfo->value(AudioSessionInterruption::typeKey)
                                                            : QVariant();
                    types.append(type.typeId() == QMetaType::ULongLong ? type.toInt() : -1);
                });
    }

    QList<int> types;
    QThread *receivingThread = nullptr;
};

QDBusMessage prepareForSleep(bool isGoingToSleep)
{
    auto message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                              QStringLiteral("org.freedesktop.login1.Manager"),
                                              QStringLiteral("PrepareForSleep"));
    message << isGoingToSleep;
    return message;
}

} // namespace

class AudioSessionInterruptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void noticesPostedOnAnyThreadReachObserversOnTheirs()
    {
        AudioSessionInterruptionCenter center;
        PostedTypes posted(center);
        std::thread([&] { center.postInterruption(Type::began); }).join();
        QTRY_COMPARE(posted.types, QList<int>{1});
        QCOMPARE(posted.receivingThread, QThread::currentThread());
    }

    void sleepAndWakeUpInterrupt()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (the test command runs one)");
        // logind is played on the private session bus by a connection of our own.
        auto logind = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("logind"));
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        auto impostor = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));

        AudioSessionInterruptionCenter center;
        PostedTypes posted(center);
        SleepInterruptionSource source(center, QDBusConnection::sessionBus());
        QVERIFY(source.isListening());
        // The connection learns who owns logind's name in the background and
        // drops the signals until then: wake-up notices go out until one is heard.
        for (int tries = 0; posted.types.isEmpty() && tries < 1000; ++tries) {
            QVERIFY(logind.send(prepareForSleep(false)));
            QTest::qWait(20);
        }
        QVERIFY(!posted.types.isEmpty());
        posted.types.clear();
        // Wake-up notices of that warm-up may still be on their way.
        const auto heard = [&] {
            QList<int> types = posted.types;
            while (!types.isEmpty() && types.constFirst() == 0)
                types.removeFirst();
            return types;
        };

        QVERIFY(impostor.send(prepareForSleep(true)));
        QVERIFY(logind.send(prepareForSleep(true)));
        QVERIFY(logind.send(prepareForSleep(false)));
        QTRY_COMPARE(heard(), (QList<int>{1, 0}));

        logind.unregisterService(QStringLiteral("org.freedesktop.login1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
        QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));
    }

    void withoutASystemBusNothingIsHeard()
    {
        AudioSessionInterruptionCenter center;
        SleepInterruptionSource source(center, QDBusConnection(QStringLiteral("no such connection")));
        QVERIFY(!source.isListening());
    }

    void losingTheLastOutputInterrupts_data()
    {
        QTest::addColumn<bool>("isAvailableAtStart");
        QTest::addColumn<QList<bool>>("availability");
        QTest::addColumn<QList<int>>("types");

        QTest::newRow("output goes away") << true << QList<bool>{false} << QList<int>{1};
        QTest::newRow("output goes and comes back") << true << QList<bool>{false, false, true} << QList<int>{1, 0};
        QTest::newRow("switch between outputs") << true << QList<bool>{true, true} << QList<int>{};
        QTest::newRow("output appears") << false << QList<bool>{true} << QList<int>{0};
        QTest::newRow("never an output") << false << QList<bool>{false} << QList<int>{};
    }

    void losingTheLastOutputInterrupts()
    {
        QFETCH(bool, isAvailableAtStart);
        QFETCH(QList<bool>, availability);
        QFETCH(QList<int>, types);
        AudioSessionInterruptionCenter center;
        PostedTypes posted(center);
        AudioOutputInterruptionSource source(center, isAvailableAtStart);
        for (bool isAvailable : availability)
            source.setOutputAvailable(isAvailable);
        QCOMPARE(posted.types, types);
    }
};

QTEST_GUILESS_MAIN(AudioSessionInterruptionsTest)
#include "tst_audiosessioninterruptions.moc"
