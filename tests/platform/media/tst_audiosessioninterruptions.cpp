/*
 * Tests how system sleep and the loss of audio output become interruption notices, which a center
 * posts and PostedTypes collects. In the expected lists 1 is a beginning and 0 an end. Sleep is
 * driven by real D-Bus signals from a connection that plays logind, while overlapping causes and
 * output changes are told by direct calls. The rule behind the expected lists is that a notice
 * marks only the passage between no cause and some cause, so repeated or overlapping causes add
 * nothing.
 */
#include "platform/media/AudioOutputInterruptionSource.h"
#include "platform/media/AudioSessionInterruptionCenter.h"
#include "platform/media/SleepInterruptionSource.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>
#include <QThread>

#include <thread>

using AudioSessionInterruption::Cause;
using AudioSessionInterruption::Type;
// Whether each cause holds, told in turn.
using CauseSteps = QList<std::pair<Cause, bool>>;

namespace {

// The interruption types posted to a centre, in order; a notice without a
// readable type shows as -1.
class PostedTypes : public QObject
{
public:
    // Connecting with this object as context delivers notices on its own thread and ends the
    // connection when it is destroyed.
    explicit PostedTypes(AudioSessionInterruptionCenter &center)
    {
        connect(&center, &AudioSessionInterruptionCenter::interruptionNotification, this,
                [this](const AudioSessionInterruptionNotification &notification) {
                    receivingThread = QThread::currentThread();
                    const auto type = notification.userInfo
                        ? notification.userInfo->value(AudioSessionInterruption::typeKey)
                        : QVariant();
                    // Only an unsigned 64-bit value counts as readable. A plain int would show as
                    // -1 although it could be converted, so the tests fix the stored type too.
                    types.append(type.typeId() == QMetaType::ULongLong ? type.toInt() : -1);
                });
    }

    QList<int> types;
    QThread *receivingThread = nullptr;
};

const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString logindInterface = QStringLiteral("org.freedesktop.login1.Manager");

// A signal of logind's own that only the test listens to: once it is heard,
// every notice sent before it has been handled.
class LastNotice : public QObject
{
    Q_OBJECT

public slots:
    // This is a slot in a Q_OBJECT class because QDBusConnection::connect() finds its receiver by
    // a signature string.
    void heard() { isHeard = true; }

public:
    bool isHeard = false;
};

QDBusMessage prepareForSleep(bool isGoingToSleep)
{
    // The signal's single argument is true just before the machine sleeps and false once it has
    // woken.
    auto message = QDBusMessage::createSignal(logindPath, logindInterface, QStringLiteral("PrepareForSleep"));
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
        // The posting thread has ended by the time of the check, so the notice must have been
        // queued for this thread, and QTRY_COMPARE runs the events that deliver it.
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
        // Sends the same path, interface and signal but does not own logind's name, so only the
        // sender tells its notices apart.
        auto impostor = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
        LastNotice last;
        // The empty service name accepts any sender, so this connection does not wait for the
        // owner of a name to be known. It is made on the same bus connection as the source, which
        // keeps the order of logind's signals.
        QVERIFY(QDBusConnection::sessionBus().connect(QString(), logindPath, logindInterface, QStringLiteral("Last"),
                                                      &last, SLOT(heard())));

        AudioSessionInterruptionCenter center;
        PostedTypes posted(center);
        SleepInterruptionSource source(center, QDBusConnection::sessionBus());
        QVERIFY(source.isListening());
        // The connection learns who owns logind's name in the background and
        // drops the signals until then: sleep notices go out until one is heard.
        // Those still on their way find the machine asleep already.
        for (int tries = 0; posted.types.isEmpty() && tries < 1000; ++tries) {
            // At most 1000 tries 20 ms apart, so roughly 20 seconds before the comparison below
            // fails. Repeated sleep signals still give a single 1, because the cause already
            // holds.
            QVERIFY(logind.send(prepareForSleep(true)));
            QTest::qWait(20);
        }
        QCOMPARE(posted.types, QList<int>{1});
        // Clears only the record; the center still counts the machine as asleep, which is why the
        // next sequence can begin with a wake-up.
        posted.types.clear();

        // An impostor's sleep between a wake-up and logind's own: heard, it
        // would begin an interruption that logind's wake-up then ends.
        for (bool isGoingToSleep : {false, true, false})
            QVERIFY(logind.send(prepareForSleep(isGoingToSleep)));
        QVERIFY(impostor.send(prepareForSleep(true)));
        QVERIFY(logind.send(prepareForSleep(false)));
        QVERIFY(logind.send(QDBusMessage::createSignal(logindPath, logindInterface, QStringLiteral("Last"))));
        QTRY_VERIFY(last.isHeard);
        // From asleep, logind's false, true and false give 0, 1 and 0. With the impostor ignored,
        // the final false finds the machine awake and posts nothing; had it been heard, the list
        // would be 0, 1, 0, 1, 0.
        QCOMPARE(posted.types, (QList<int>{0, 1, 0}));

        logind.unregisterService(QStringLiteral("org.freedesktop.login1"));
        // Named connections stay open until they are closed by name, even after the local
        // variables are gone.
        QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
        QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));
    }

    // Sleep while no output can be heard: the session stays interrupted
    // until both have ended, whichever ends first.
    void causesOverlap_data()
    {
        QTest::addColumn<CauseSteps>("steps");
        QTest::addColumn<QList<int>>("types");

        // The lost output posts 1, and the sleep adds nothing. The wake-up is silent because the
        // output is still missing, and only its return posts 0.
        QTest::newRow("wake-up, then the output comes back") << CauseSteps{{Cause::noOutput, true},
                                                                           {Cause::sleep, true},
                                                                           {Cause::sleep, false},
                                                                           {Cause::noOutput, false}}
                                                             << QList<int>{1, 0};
        QTest::newRow("the output comes back, then the wake-up") << CauseSteps{{Cause::sleep, true},
                                                                               {Cause::noOutput, true},
                                                                               {Cause::noOutput, false},
                                                                               {Cause::sleep, false}}
                                                                 << QList<int>{1, 0};
        // Four calls but two notices: telling a state that already holds posts nothing more.
        QTest::newRow("a cause told twice")
            << CauseSteps{{Cause::sleep, true}, {Cause::sleep, true}, {Cause::sleep, false}, {Cause::sleep, false}}
            << QList<int>{1, 0};
        QTest::newRow("an end without a beginning") << CauseSteps{{Cause::sleep, false}} << QList<int>{};
    }

    void causesOverlap()
    {
        QFETCH(CauseSteps, steps);
        QFETCH(QList<int>, types);
        AudioSessionInterruptionCenter center;
        PostedTypes posted(center);
        for (const auto &[cause, holds] : steps)
            center.setCauseHolds(cause, holds);
        // Compared without waiting: everything happens on one thread, so notices arrive during the
        // calls above.
        QCOMPARE(posted.types, types);
    }

    void withoutASystemBusNothingIsHeard()
    {
        AudioSessionInterruptionCenter center;
        // A connection made from a name that was never opened is not connected, so this case needs
        // no bus at all.
        SleepInterruptionSource source(center, QDBusConnection(QStringLiteral("no such connection")));
        QVERIFY(!source.isListening());
    }

    void losingTheLastOutputInterrupts_data()
    {
        QTest::addColumn<bool>("isAvailableAtStart");
        QTest::addColumn<QList<bool>>("availability");
        QTest::addColumn<QList<int>>("types");

        QTest::newRow("output goes away") << true << QList<bool>{false} << QList<int>{1};
        // The second false repeats a loss already told, so only the first posts 1, and the return
        // posts 0.
        QTest::newRow("output goes and comes back") << true << QList<bool>{false, false, true} << QList<int>{1, 0};
        // Changing from one output to another is told as still available, which must not interrupt
        // the session.
        QTest::newRow("switch between outputs") << true << QList<bool>{true, true} << QList<int>{};
        // Without an output the session starts interrupted.
        QTest::newRow("output appears") << false << QList<bool>{true} << QList<int>{1, 0};
        // The 1 comes from the start without an output; the false that follows changes nothing.
        QTest::newRow("never an output") << false << QList<bool>{false} << QList<int>{1};
    }

    void losingTheLastOutputInterrupts()
    {
        QFETCH(bool, isAvailableAtStart);
        QFETCH(QList<bool>, availability);
        QFETCH(QList<int>, types);
        AudioSessionInterruptionCenter center;
        PostedTypes posted(center);
        // Built after PostedTypes is connected, because a source that starts without an output
        // posts its notice from the constructor and nobody would record it otherwise.
        AudioOutputInterruptionSource source(center, isAvailableAtStart);
        for (bool isAvailable : availability)
            source.setOutputAvailable(isAvailable);
        QCOMPARE(posted.types, types);
    }
};

QTEST_GUILESS_MAIN(AudioSessionInterruptionsTest)
#include "tst_audiosessioninterruptions.moc"
