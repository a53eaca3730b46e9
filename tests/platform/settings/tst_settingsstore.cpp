#include "platform/console/Console.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValueRules.h"

#include "FullDisk.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void typedReads_data();
    void typedReads();
    void valuesKeepTheirTypesAcrossReopen();
    void writeSurvivesKillRightAfterIt();
    void unreadableFileIsLeftUntouched();
    void fullDiskLeavesTheFileAsItWas();
    void aFailedWriteIsWrittenLater_data();
    void aFailedWriteIsWrittenLater();
    void changeSignalPerKey();
};

using OptBool = std::optional<bool>;
using OptDouble = std::optional<double>;
Q_DECLARE_METATYPE(OptBool)
Q_DECLARE_METATYPE(OptDouble)

void TestSettingsStore::typedReads_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<OptBool>("flag");
    QTest::addColumn<OptDouble>("float64");

    QTest::newRow("absent") << QVariant() << OptBool() << OptDouble();
    QTest::newRow("true") << QVariant(true) << OptBool(true) << OptDouble();
    QTest::newRow("false") << QVariant(false) << OptBool(false) << OptDouble();
    QTest::newRow("integer 1") << QVariant(qint64(1)) << OptBool(true) << OptDouble(1.0);
    QTest::newRow("integer 0") << QVariant(qint64(0)) << OptBool(false) << OptDouble(0.0);
    QTest::newRow("integer 2") << QVariant(qint64(2)) << OptBool() << OptDouble(2.0);
    QTest::newRow("float 1.0") << QVariant(1.0) << OptBool(true) << OptDouble(1.0);
    QTest::newRow("float 0.5") << QVariant(0.5) << OptBool() << OptDouble(0.5);
    QTest::newRow("text no") << QVariant(QStringLiteral("no")) << OptBool() << OptDouble();
    QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << OptBool() << OptDouble();
    QTest::newRow("2^53+1 is not exact") << QVariant(qint64(9007199254740993)) << OptBool() << OptDouble();
    QTest::newRow("2^53 is exact") << QVariant(qint64(9007199254740992)) << OptBool() << OptDouble(9007199254740992.0);
    QTest::newRow("list") << QVariant(QVariantList{true}) << OptBool() << OptDouble();
}

void TestSettingsStore::typedReads()
{
    QFETCH(QVariant, stored);
    QFETCH(OptBool, flag);
    QFETCH(OptDouble, float64);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    {
        SettingsStore store(path);
        store.setValue(QStringLiteral("key"), stored);
        QCOMPARE(store.flag(QStringLiteral("key")), flag);
        QCOMPARE(store.float64(QStringLiteral("key")), float64);
    }
    // The same rules hold for what a later launch reads back from the file.
    SettingsStore reopened(path);
    QCOMPARE(reopened.flag(QStringLiteral("key")), flag);
    QCOMPARE(reopened.float64(QStringLiteral("key")), float64);
}

void TestSettingsStore::valuesKeepTheirTypesAcrossReopen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Preferences/settings.json"));
    const double seconds = 1765871234.123456;
    {
        SettingsStore store(path);
        store.setValue(QStringLiteral("date"), seconds);
        store.setValue(QStringLiteral("count"), 7);
        store.setValue(QStringLiteral("name"), QStringLiteral("☽ night"));
        store.setValue(QStringLiteral("days"), QVariantList{1, 3});
        store.setValue(QStringLiteral("gone"), true);
        store.remove(QStringLiteral("gone"));
    }
    SettingsStore store(path);
    QCOMPARE(store.float64(QStringLiteral("date")), seconds);
    QCOMPARE(store.integer(QStringLiteral("count")), 7);
    QCOMPARE(store.text(QStringLiteral("name")), QStringLiteral("☽ night"));
    QCOMPARE(store.value(QStringLiteral("days")).toList().size(), 2);
    QVERIFY(!store.contains(QStringLiteral("gone")));
}

void TestSettingsStore::writeSurvivesKillRightAfterIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    const pid_t child = fork();
    if (child == 0) {
        SettingsStore store(path);
        store.setValue(QStringLiteral("appOpenCount"), 1);
        store.setValue(QStringLiteral("appOpenCount"), 2);
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    SettingsStore store(path);
    QCOMPARE(store.integer(QStringLiteral("appOpenCount")), 2);
}

void TestSettingsStore::unreadableFileIsLeftUntouched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    const QByteArray damaged = "{\"isFirstLaunch\": fal";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    SettingsStore store(path);
    QVERIFY(!store.isPersistent());
    QVERIFY(!store.contains(QStringLiteral("isFirstLaunch")));
    store.setValue(QStringLiteral("isFirstLaunch"), false);
    QCOMPARE(store.flag(QStringLiteral("isFirstLaunch")), false);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), damaged);
}

// The change holds for this run and is reported; the file keeps what the
// last good write put there, so a later launch still reads every setting.
void TestSettingsStore::fullDiskLeavesTheFileAsItWas()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    SettingsStore store(path);
    store.setValue(QStringLiteral("isFirstLaunch"), false);
    store.setValue(QStringLiteral("appOpenCount"), 3);
    QStringList printed;
    Console::setSink([&](const QString &text) { printed.append(text); });
    {
        const FullDisk fullDisk;
        store.setValue(QStringLiteral("appOpenCount"), 4);
    }
    Console::setSink({});

    const SettingsStore reopened(path);
    QVERIFY(reopened.isPersistent());
    QCOMPARE(reopened.flag(QStringLiteral("isFirstLaunch")), false);
    QCOMPARE(reopened.integer(QStringLiteral("appOpenCount")), 3);
    QCOMPARE(store.integer(QStringLiteral("appOpenCount")), 4);
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed.first().contains(QStringLiteral("❌ Error: “%1” cannot be written").arg(path)),
             qPrintable(printed.first()));
}

void TestSettingsStore::aFailedWriteIsWrittenLater_data()
{
    QTest::addColumn<QString>("retry");
    QTest::newRow("by the next write") << QStringLiteral("next write");
    QTest::newRow("by the exit's write-out") << QStringLiteral("write-out");
    QTest::newRow("by a removal") << QStringLiteral("removal");
}

void TestSettingsStore::aFailedWriteIsWrittenLater()
{
    QFETCH(QString, retry);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    SettingsStore store(path);
    store.setValue(QStringLiteral("isHapticTouchEnabled"), true);
    store.setValue(QStringLiteral("isFirstLaunch"), false);
    QSignalSpy failures(&store, &SettingsStore::writeFailed);
    QStringList printed;
    Console::setSink([&](const QString &text) { printed.append(text); });
    {
        const FullDisk fullDisk;
        store.setValue(QStringLiteral("isHapticTouchEnabled"), false);
        // A second write on the full disk fails as well, and is told too.
        store.setValue(QStringLiteral("preferredSoundsLayout"), QStringLiteral("list"));
    }
    Console::setSink({});
    QCOMPARE(failures.size(), 2);
    QVERIFY2(printed.first().contains(failures.first().first().toString()), qPrintable(printed.first()));
    QVERIFY(failures.first().first().toString().contains(path));
    QVERIFY(store.hasUnwrittenValues());
    QCOMPARE(SettingsStore(path).flag(QStringLiteral("isHapticTouchEnabled")), true);

    if (retry == u"next write")
        store.setValue(QStringLiteral("appOpenCount"), 2);
    else if (retry == u"removal")
        store.remove(QStringLiteral("isFirstLaunch"));
    else
        store.writeUnwrittenValues();

    QCOMPARE(failures.size(), 2);
    QVERIFY(!store.hasUnwrittenValues());
    const SettingsStore reopened(path);
    QCOMPARE(reopened.flag(QStringLiteral("isHapticTouchEnabled")), false);
    QCOMPARE(reopened.text(QStringLiteral("preferredSoundsLayout")), QStringLiteral("list"));
    QCOMPARE(reopened.contains(QStringLiteral("isFirstLaunch")), retry != u"removal");
}

void TestSettingsStore::changeSignalPerKey()
{
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("settings.json")));
    QSignalSpy spy(&store, &SettingsStore::valueChanged);
    store.setValue(QStringLiteral("a"), 1);
    store.remove(QStringLiteral("a"));
    store.remove(QStringLiteral("a"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("a"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
