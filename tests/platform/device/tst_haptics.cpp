#include "platform/device/Haptics.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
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
    Q_SCRIPTABLE uint TriggerFeedback(const QString &app, const QString &event, const QVariantMap &, int)
    {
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
    void recorderTakesTheFeedbackInOrder();
    void feedbackReachesTheDaemon_data();
    void feedbackReachesTheDaemon();
};

void TestHaptics::recorderTakesTheFeedbackInOrder()
{
    HapticsRecorder outer;
    {
        HapticsRecorder inner;
        Haptics::play(Haptics::Feedback::NotificationError);
        QCOMPARE(inner.feedback(), QList { Haptics::Feedback::NotificationError });
    }
    Haptics::play(Haptics::Feedback::ImpactLight);
    Haptics::play(Haptics::Feedback::ImpactHeavy);
    QCOMPARE(outer.feedback(), (QList { Haptics::Feedback::ImpactLight, Haptics::Feedback::ImpactHeavy }));
}

void TestHaptics::feedbackReachesTheDaemon_data()
{
    QTest::addColumn<Haptics::Feedback>("feedback");
    QTest::addColumn<QString>("event");

    QTest::newRow("error") << Haptics::Feedback::NotificationError << QStringLiteral("dialog-error");
    QTest::newRow("warning") << Haptics::Feedback::NotificationWarning << QStringLiteral("dialog-warning");
    QTest::newRow("success") << Haptics::Feedback::NotificationSuccess << QStringLiteral("complete");
    QTest::newRow("light") << Haptics::Feedback::ImpactLight << QStringLiteral("button-released");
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
    QVERIFY(bus.registerObject(QStringLiteral("/org/sigxcpu/Feedback"), &daemon, QDBusConnection::ExportScriptableSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.sigxcpu.Feedback")));

    Haptics::play(feedback);
    QTRY_COMPARE(daemon.events, QStringList { event });
    QCOMPARE(daemon.appId, QStringLiteral("lunavendrel"));

    bus.unregisterService(QStringLiteral("org.sigxcpu.Feedback"));
    bus.unregisterObject(QStringLiteral("/org/sigxcpu/Feedback"));
}

QTEST_GUILESS_MAIN(TestHaptics)
#include "tst_haptics.moc"
