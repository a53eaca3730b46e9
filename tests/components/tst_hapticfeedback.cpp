/*
 * Checks that each haptic method gives its own kind of feedback, and only while the setting is on.
 * Each row pairs a method name with the expected kind, and a recorder collects what is given.
 */
#include "components/HapticFeedback.h"
#include "platform/device/Haptics.h"
#include "platform/files/DataLocations.h"
#include "platform/settings/UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

class TestHapticFeedback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DataLocations::setRoot(m_root.path()); }
    void everyKindIsGivenOnlyWhileTheSettingIsOn_data();
    void everyKindIsGivenOnlyWhileTheSettingIsOn();

private:
    QTemporaryDir m_root;
};

void TestHapticFeedback::everyKindIsGivenOnlyWhileTheSettingIsOn_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<Haptics::Feedback>("feedback");
    QTest::newRow("light") << QByteArray("lightImpact") << Haptics::Feedback::ImpactLight;
    QTest::newRow("heavy") << QByteArray("heavyImpact") << Haptics::Feedback::ImpactHeavy;
}

void TestHapticFeedback::everyKindIsGivenOnlyWhileTheSettingIsOn()
{
    QFETCH(QByteArray, method);
    QFETCH(Haptics::Feedback, feedback);
    HapticFeedback haptics;
    HapticsRecorder recorder;

    // Called by name, as QML calls it.
    const auto give = [&] { QVERIFY(QMetaObject::invokeMethod(&haptics, method.constData())); };
    // No value has been stored yet in the first row, so this also checks that the setting starts
    // out on.
    give();
    UserDefaults::isHapticTouchEnabled.set(false);
    give();
    // Also leaves the setting on for the next row, whose first call relies on it.
    UserDefaults::isHapticTouchEnabled.set(true);
    give();
    // Three calls but two entries: the one made while the setting was off is missing.
    QCOMPARE(recorder.feedback(), (QList{feedback, feedback}));
}

QTEST_GUILESS_MAIN(TestHapticFeedback)
#include "tst_hapticfeedback.moc"
