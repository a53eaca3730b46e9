/*
 * Follows Haptics::play to its two ends: a HapticsRecorder in the process, and a feedback daemon
 * on the session bus, played here by a local object. The recorder tests cover order, nesting and
 * the stored setting that switches feedback off; the bus test covers the event name sent for each
 * kind. The data root is moved to a temporary folder before any of them runs, and the setting is
 * removed after each row so that the bus test finds feedback on.
 */
#include "platform/device/Haptics.h"
#include "platform/files/DataLocations.h"
#include "platform/settings/SettingsStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the feedback daemon on the test's session bus. It hears only
// this process: the other tests' apps share the bus.
class FakeFeedbackDaemon : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.sigxcpu.Feedback")

public:
    QStringList events;
    QString appId;

public slots:
    // Called over the bus, where the name, parameter types and class info above must match what
    // the sender calls. Accepted events are numbered from 1, which leaves 0 for a call that was
    // not taken.
    Q_SCRIPTABLE uint TriggerFeedback(const QString &app, const QString &event, const QVariantMap &, int)
    {
        // The sender's unique bus name is compared with this process's own; a call from another
        // process is answered but not recorded. QDBusContext provides message() during a bus call.
        if (message().service() != QDBusConnection::sessionBus().baseService())
            return 0;
        appId = app;
        events.append(event);
        return uint(events.size());
    }
};

class TestHaptics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recorderTakesTheFeedbackInOrder();
    void everyKindFollowsTheSettingAtTheMomentOfTheCall_data();
    void everyKindFollowsTheSettingAtTheMomentOfTheCall();
    void feedbackReachesTheDaemon_data();
    void feedbackReachesTheDaemon();

private:
    QTemporaryDir m_root;
};

void TestHaptics::initTestCase()
{
    // Qt Test runs this slot before the others, so no test starts with the default data folder.
    DataLocations::setRoot(m_root.path());
}

void TestHaptics::recorderTakesTheFeedbackInOrder()
{
    // Recorders nest: while the inner one lives it takes the feedback, and once it is gone the
    // outer one receives it again. The outer list therefore holds the two impacts but not the
    // error.
    HapticsRecorder outer;
    {
        HapticsRecorder inner;
        Haptics::play(Haptics::Feedback::NotificationError);
        QCOMPARE(inner.feedback(), QList{Haptics::Feedback::NotificationError});
    }
    Haptics::play(Haptics::Feedback::ImpactLight);
    Haptics::play(Haptics::Feedback::ImpactHeavy);
    QCOMPARE(outer.feedback(), (QList{Haptics::Feedback::ImpactLight, Haptics::Feedback::ImpactHeavy}));
}

void TestHaptics::everyKindFollowsTheSettingAtTheMomentOfTheCall_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("given");
    // With no usable value stored, feedback is on.
    QTest::newRow("missing") << QVariant() << true;
    QTest::newRow("on") << QVariant(true) << true;
    QTest::newRow("off") << QVariant(false) << false;
    QTest::newRow("stored 0") << QVariant(0) << false;
    // A text that cannot be taken for a flag counts as missing, so it does not switch feedback off
    // even when it says "no".
    QTest::newRow("a text is no flag") << QVariant(QStringLiteral("no")) << true;
}

void TestHaptics::everyKindFollowsTheSettingAtTheMomentOfTheCall()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, given);
    // Stored before each round of calls in the same process, so a setting read once and kept would
    // fail at the "off" row.
    SettingsStore::standard().setValue(QStringLiteral("isHapticTouchEnabled"), stored);

    const QList<Haptics::Feedback> kinds{Haptics::Feedback::ImpactLight,         Haptics::Feedback::ImpactMedium,
                                         Haptics::Feedback::ImpactHeavy,         Haptics::Feedback::NotificationSuccess,
                                         Haptics::Feedback::NotificationWarning, Haptics::Feedback::NotificationError};
    HapticsRecorder recorder;
    for (const Haptics::Feedback kind : kinds)
        Haptics::play(kind);
    // All six kinds in the order played, or none: the setting makes no difference between impacts
    // and notifications.
    QCOMPARE(recorder.feedback(), given ? kinds : QList<Haptics::Feedback>());
    SettingsStore::standard().remove(QStringLiteral("isHapticTouchEnabled"));
}

void TestHaptics::feedbackReachesTheDaemon_data()
{
    QTest::addColumn<Haptics::Feedback>("feedback");
    QTest::addColumn<QString>("event");

    QTest::newRow("error") << Haptics::Feedback::NotificationError << QStringLiteral("dialog-error");
    QTest::newRow("warning") << Haptics::Feedback::NotificationWarning << QStringLiteral("dialog-warning");
    QTest::newRow("success") << Haptics::Feedback::NotificationSuccess << QStringLiteral("complete");
    QTest::newRow("light") << Haptics::Feedback::ImpactLight << QStringLiteral("button-released");
    // Medium and heavy share one event name, so the daemon cannot tell them apart.
    QTest::newRow("medium") << Haptics::Feedback::ImpactMedium << QStringLiteral("button-pressed");
    QTest::newRow("heavy") << Haptics::Feedback::ImpactHeavy << QStringLiteral("button-pressed");
}

void TestHaptics::feedbackReachesTheDaemon()
{
    QFETCH(Haptics::Feedback, feedback);
    QFETCH(QString, event);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus");
    FakeFeedbackDaemon daemon;
    // The object is registered before the service name, so whoever finds the name also finds the
    // object. Just the slots marked Q_SCRIPTABLE are exported.
    QVERIFY(
        bus.registerObject(QStringLiteral("/org/sigxcpu/Feedback"), &daemon, QDBusConnection::ExportScriptableSlots));
    // Fails if another connection already owns the name, such as a real daemon on the same bus.
    QVERIFY(bus.registerService(QStringLiteral("org.sigxcpu.Feedback")));

    Haptics::play(feedback);
    // The slot runs on this thread, so the call arrives once the event loop turns, which the macro
    // sees to while it waits. Comparing the whole list also rejects a wrong event before the right
    // one.
    QTRY_COMPARE(daemon.events, QStringList{event});
    // Can be read at once, since the slot stores the app before it appends the event.
    QCOMPARE(daemon.appId, QStringLiteral("org.lunavendrel.Lunavendrel"));

    // The next row registers a new daemon under the same name and path, and this one is about to
    // be destroyed.
    bus.unregisterService(QStringLiteral("org.sigxcpu.Feedback"));
    bus.unregisterObject(QStringLiteral("/org/sigxcpu/Feedback"));
}

QTEST_GUILESS_MAIN(TestHaptics)
#include "tst_haptics.moc"
