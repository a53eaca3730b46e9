/*
 * Tests SettingsStore for typed reads, for values that survive a reopen and for writes that are
 * queued and synced on another thread. Two means make the disk misbehave: this program's own
 * fsync, which waits while a HeldSyncs holds it, and FullDisk, during whose life writes fail. The
 * usual path is to change a store, wait with waitForQueuedFileWrites, then open a second
 * SettingsStore on the same path to see what the file holds, while the first shows what memory
 * holds.
 */
#include "platform/console/Console.h"
#include "platform/files/QueuedFileWrites.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValueRules.h"

#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <dlfcn.h>
#include <mutex>
#include <sys/wait.h>
#include <unistd.h>

// A disk whose syncs wait while a test holds them: this program's stand-in
// for fsync, which the file writer calls.
namespace {

std::mutex syncMutex;
std::condition_variable syncReleased;
bool areSyncsHeld = false;
// Counted on whichever thread syncs and read on the test's, hence atomic. It runs on across tests,
// so compare it with a count taken beforehand.
std::atomic<int> finishedSyncs = 0;

// Holds syncs from construction until release or the end of its scope, whichever comes first. The
// destructor also covers a check that fails and returns early, and a second release changes
// nothing.
class HeldSyncs
{
public:
    HeldSyncs()
    {
        std::lock_guard lock(syncMutex);
        areSyncsHeld = true;
    }
    ~HeldSyncs() { release(); }
    void release()
    {
        {
            std::lock_guard lock(syncMutex);
            areSyncsHeld = false;
        }
        syncReleased.notify_all();
    }
};

} // namespace

// The dynamic linker finds a definition in the program before the C library's, so the file
// writer's fsync calls land here in every test, not only in those that hold syncs. The lock is
// given up before the real sync, so a test can set the flag meanwhile.
extern "C" int fsync(int fd)
{
    {
        std::unique_lock lock(syncMutex);
        // Bounded, so that a writer on the waiting thread itself fails the
        // test instead of hanging it.
        syncReleased.wait_for(lock, std::chrono::seconds(10), [] { return !areSyncsHeld; });
    }
    // RTLD_NEXT looks past this definition to the C library's; a plain call to fsync would come
    // straight back here. The static is looked up once, even with several threads.
    static const auto realSync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    const int result = realSync(fd);
    ++finishedSyncs;
    return result;
}

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    // First: its child is forked before this process has a writer thread,
    // which a child would not have.
    void writeSurvivesKillOnceWaitedFor();
    void typedReads_data();
    void typedReads();
    void valuesKeepTheirTypesAcrossReopen();
    void writeReturnsBeforeTheDiskHasIt();
    void writesReachTheDiskInOrder();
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
    // Each row gives a stored value and what flag and float64 make of it; an empty optional means
    // the value does not read as that type. Numbers 1 and 0 read as flags, but true does not read
    // as a number, and text is not parsed.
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
    // Doubles above 2^53 are 2 apart, so 9007199254740993 would round to 9007199254740992. No
    // value is returned rather than a changed one.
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
        // The scope closes this store before the next one opens the file. No wait stands between
        // them, so the values must be readable on reopening without one.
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
    // The Preferences directory does not exist yet, so the store has to create it.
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

// A change while the disk is slow: it holds at once and the caller goes on
// while the file is synced elsewhere.
void TestSettingsStore::writeReturnsBeforeTheDiskHasIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    SettingsStore store(path);
    const int syncsBefore = finishedSyncs;
    HeldSyncs held;
    store.setValue(QStringLiteral("isHapticTouchEnabled"), false);
    QCOMPARE(finishedSyncs, syncsBefore);
    QCOMPARE(store.flag(QStringLiteral("isHapticTouchEnabled")), false);
    // The write is stuck in the held sync, so this short wait has to run out and return false.
    QVERIFY(!waitForQueuedFileWrites(std::chrono::milliseconds(1)));

    held.release();
    QVERIFY(waitForQueuedFileWrites(queuedFileWriteLimit));
    QCOMPARE(SettingsStore(path).flag(QStringLiteral("isHapticTouchEnabled")), false);
}

// Writes queued behind a slow sync, of two files: each file ends with its
// last write, and nothing is left beside them.
void TestSettingsStore::writesReachTheDiskInOrder()
{
    QTemporaryDir dir;
    SettingsStore first(dir.filePath(QStringLiteral("first.json")));
    SettingsStore second(dir.filePath(QStringLiteral("second.json")));
    {
        HeldSyncs held;
        for (int count = 1; count <= 5; ++count) {
            // The two files take turns in the queue: first goes from 1 to 5, second from 10 to 50
            // and is then cleared. A write that overtook a later one would leave another count or
            // bring the key back.
            first.setValue(QStringLiteral("appOpenCount"), count);
            second.setValue(QStringLiteral("appOpenCount"), 10 * count);
        }
        second.remove(QStringLiteral("appOpenCount"));
    }
    QVERIFY(waitForQueuedFileWrites(queuedFileWriteLimit));
    QCOMPARE(SettingsStore(first.filePath()).integer(QStringLiteral("appOpenCount")), 5);
    QVERIFY(!SettingsStore(second.filePath()).contains(QStringLiteral("appOpenCount")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"first.json", "second.json"}));
}

// The app's exit waits for the writes under way; after that a kill loses
// nothing.
void TestSettingsStore::writeSurvivesKillOnceWaitedFor()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    const pid_t child = fork();
    if (child == 0) {
        SettingsStore store(path);
        store.setValue(QStringLiteral("appOpenCount"), 1);
        store.setValue(QStringLiteral("appOpenCount"), 2);
        // SIGKILL runs no destructors or exit handlers, so whatever this wait left in the queue
        // would be lost.
        waitForQueuedFileWrites(queuedFileWriteLimit);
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
    // Held in memory only: a store that could not read its file must not replace it, or what could
    // still be rescued from it would be gone.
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
    // The good state has to be on disk before the disk fills up; a write still queued would fail
    // along with the later one.
    QVERIFY(waitForQueuedFileWrites(queuedFileWriteLimit));
    QStringList printed;
    // The sink refers to the local list, so it is taken out again before the function ends.
    Console::setSink([&](const QString &text) { printed.append(text); });
    {
        const FullDisk fullDisk;
        store.setValue(QStringLiteral("appOpenCount"), 4);
        // True means that the queue is empty, not that the write succeeded.
        QVERIFY(waitForQueuedFileWrites(queuedFileWriteLimit));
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
    QVERIFY(waitForQueuedFileWrites(queuedFileWriteLimit));
    QSignalSpy failures(&store, &SettingsStore::writeFailed);
    QStringList printed;
    Console::setSink([&](const QString &text) { printed.append(text); });
    {
        const FullDisk fullDisk;
        store.setValue(QStringLiteral("isHapticTouchEnabled"), false);
        QVERIFY(waitForQueuedFileWrites(queuedFileWriteLimit));
        // A second write on the full disk fails as well, and is told too.
        store.setValue(QStringLiteral("preferredSoundsLayout"), QStringLiteral("list"));
        QVERIFY(waitForQueuedFileWrites(queuedFileWriteLimit));
    }
    Console::setSink({});
    // The writer thread hands each failure back to the store's thread.
    QTRY_COMPARE(failures.size(), 2);
    QVERIFY2(printed.first().contains(failures.first().first().toString()), qPrintable(printed.first()));
    QVERIFY(failures.first().first().toString().contains(path));
    QVERIFY(store.hasUnwrittenValues());
    QCOMPARE(SettingsStore(path).flag(QStringLiteral("isHapticTouchEnabled")), true);

    // Each branch touches a key other than the two that failed, or none, so the lost values reach
    // the file only if a write takes the whole set. The next write, for example, sets just
    // appOpenCount, yet isHapticTouchEnabled and preferredSoundsLayout must follow.
    if (retry == u"next write")
        store.setValue(QStringLiteral("appOpenCount"), 2);
    else if (retry == u"removal")
        store.remove(QStringLiteral("isFirstLaunch"));
    else
        store.writeUnwrittenValues();

    // Polled, since the write runs on another thread and its outcome takes a moment to reach the
    // store.
    QTRY_VERIFY(!store.hasUnwrittenValues());
    QCOMPARE(failures.size(), 2);
    const SettingsStore reopened(path);
    QCOMPARE(reopened.flag(QStringLiteral("isHapticTouchEnabled")), false);
    QCOMPARE(reopened.text(QStringLiteral("preferredSoundsLayout")), QStringLiteral("list"));
    // Only the removal row dropped this key, and writing the failed values must not bring it back.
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
    // Two, not three: the second remove finds no key, changes nothing and sends no signal.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("a"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
