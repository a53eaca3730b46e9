/*
 * Downloads stored objects from a fake server into a temporary folder and checks what lands on
 * disk, how the ending is reported, and who owns the transfers. A helper starts each write and
 * hands the callback's result to an Outcome, on which the tests wait while the event loop runs. To
 * catch a transfer in the middle, a test has the server hold a file's answer, looks at the state,
 * and then either releases it or deletes the client. The server has to be configured before a
 * write starts, and the Outcome has to live until the ending arrives or the client is gone.
 */
#include "FakeHostedServer.h"
#include "FullDisk.h"
#include "TestFiles.h"

#include "platform/hosted/FileDownloadTask.h"
#include "platform/hosted/RestFileStorage.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

// Records how a write ended. The calls are counted and not just flagged, so that no ending, one
// ending and a repeated one can be told apart.
struct Outcome
{
    int calls = 0;
    QString error;
    bool onMainThread = false;
};

} // namespace

class TestFileStorage : public QObject
{
    Q_OBJECT

    FakeHostedServer *m_server = nullptr;
    // May be null by the time cleanup() runs, since one test deletes the client itself.
    RestFileStorage *m_storage = nullptr;
    QTemporaryDir *m_dir = nullptr;

    // Starts a write and returns its task. The task belongs to the client and disappears by
    // itself, so callers that keep it hold it in a QPointer.
    FileDownloadTask *start(const QString &object, const QString &localFile, Outcome *outcome)
    {
        return m_storage->write(object, localFile, [outcome](const QString &error) {
            ++outcome->calls;
            outcome->error = error;
            // Evaluated inside the callback, so it records the thread the ending arrived on and
            // not the one that started the write.
            outcome->onMainThread = QThread::currentThread() == qApp->thread();
        });
    }

private slots:
    void init()
    {
        m_server = new FakeHostedServer(this);
        m_storage = new RestFileStorage(this);
        m_dir = new QTemporaryDir;
        HostedServices::setConfiguration(m_server->configuration());
    }

    void cleanup()
    {
        // The client goes first, while the server it may still be talking to exists. Deleting the
        // temporary directory also removes the files written into it.
        delete m_storage;
        delete m_server;
        delete m_dir;
        HostedServices::setConfiguration(std::nullopt);
    }

    void writesObjectIntoNewFolders()
    {
        const QByteArray body(200000, 'x');
        m_server->putFile(QStringLiteral("sounds/A B/A B.png"), body);
        const QString target = m_dir->filePath(QStringLiteral("Library/sounds/A B/A B.png"));
        Outcome outcome;
        // The QPointer turns null when the task is deleted, which the last check of this test
        // waits for.
        QPointer<FileDownloadTask> task = start(QStringLiteral("sounds/A B/A B.png"), target, &outcome);
        qint64 lastCompleted = 0;
        qint64 lastTotal = 0;
        // Connecting after the start is early enough here because progress is reported while the
        // event loop runs, and that happens only in the wait below. Each signal overwrites the
        // last values, so the final ones must both be the full 200000 bytes.
        connect(task, &FileDownloadTask::progressChanged, this, [&] {
            lastCompleted = task->completedUnitCount();
            lastTotal = task->totalUnitCount();
        });
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QVERIFY(outcome.onMainThread);
        QCOMPARE(TestFiles::read(target), body);
        QCOMPARE(lastCompleted, body.size());
        QCOMPARE(lastTotal, body.size());
        // The object's name has to be a single path segment, so its slashes are sent as %2F and
        // its blanks as %20.
        QCOMPARE(m_server->requests().constFirst().encodedPath,
                 QByteArray("/v0/b/night-bucket/o/sounds%2FA%20B%2FA%20B.png"));
        // Waited for and not checked at once, as the task may be deleted a little after its
        // callback has run.
        QTRY_VERIFY(task.isNull());
    }

    void replacesExistingFile()
    {
        m_server->putFile(QStringLiteral("sounds/a/a.mp3"), "new body");
        const QString target = m_dir->filePath(QStringLiteral("a.mp3"));
        // Old and new body are both 8 bytes long, so only the content shows whether the file was
        // replaced.
        QVERIFY(TestFiles::write(target, "old body"));
        Outcome outcome;
        start(QStringLiteral("sounds/a/a.mp3"), target, &outcome);
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.error.isEmpty());
        QCOMPARE(TestFiles::read(target), QByteArray("new body"));
    }

    // A failed write leaves a file already there exactly as it was, and no
    // temporary file beside it.
    void failureKeepsExistingFile_data()
    {
        // Each row breaks the download at a different point: before any request, in the server's
        // answer, in the middle of the body, or while writing to disk.
        QTest::addColumn<QString>("failure");
        QTest::newRow("missing object") << "404";
        QTest::newRow("server error") << "500";
        QTest::newRow("connection drops half-way") << "drop";
        QTest::newRow("unconfigured") << "unconfigured";
        QTest::newRow("full disk") << "full disk";
    }

    void failureKeepsExistingFile()
    {
        QFETCH(QString, failure);
        // An aborted reply is not read.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));
        const QString object = QStringLiteral("sounds/a/a.mp3");
        // The missing-object row differs only in that nothing is put on the server.
        if (failure != QLatin1String("404"))
            m_server->putFile(object, QByteArray(100000, 'n'));
        if (failure == QLatin1String("500"))
            m_server->failRoute(FakeHostedServer::Route::StorageObject, 500);
        if (failure == QLatin1String("drop"))
            m_server->dropHalfway(object);
        if (failure == QLatin1String("unconfigured"))
            HostedServices::setConfiguration(std::nullopt);

        const QString folder = m_dir->filePath(QStringLiteral("sounds/a"));
        const QString target = folder + QStringLiteral("/a.mp3");
        QVERIFY(TestFiles::write(target, "complete old body"));

        Outcome outcome;
        std::optional<FullDisk> fullDisk;
        // The disk becomes full only after the old body has been written, or that write would fail
        // too. It is released as soon as the ending is in, before the checks.
        if (failure == QLatin1String("full disk"))
            fullDisk.emplace();
        start(object, target, &outcome);
        QTRY_COMPARE(outcome.calls, 1);
        fullDisk.reset();
        QVERIFY(!outcome.error.isEmpty());
        // The expected text is built with the system's own message for EFBIG, "file too large", so
        // it matches on each platform.
        if (failure == QLatin1String("full disk"))
            QCOMPARE(outcome.error, QStringLiteral("“%1” cannot be written: %2.").arg(target, qt_error_string(EFBIG)));
        QVERIFY(outcome.onMainThread);
        QVERIFY2(!outcome.error.contains(FakeHostedServer::apiKey), qPrintable(outcome.error));
        QCOMPARE(TestFiles::read(target), QByteArray("complete old body"));
        // Hidden files are listed too, because a temporary file may have a name that starts with a
        // dot.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.mp3")});
    }

    // Nothing is stored under this name, so the server answers 404. The error has to name that
    // status, and no empty or partial file may appear at the target.
    void failureWritesNoNewFile()
    {
        const QString target = m_dir->filePath(QStringLiteral("sounds/b/b.png"));
        Outcome outcome;
        start(QStringLiteral("sounds/b/b.png"), target, &outcome);
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.error.contains(QLatin1String("404")));
        QVERIFY(!QFile::exists(target));
    }

    // Started from a worker thread, the ending still arrives on the main thread.
    void writeFromAnotherThread()
    {
        m_server->putFile(QStringLiteral("sounds/c/c.png"), "icon");
        const QString target = m_dir->filePath(QStringLiteral("sounds/c/c.png"));
        Outcome outcome;
        // The worker has no event loop and ends as soon as start() returns, so the transfer cannot
        // depend on that thread.
        QThread *worker = QThread::create([&] { start(QStringLiteral("sounds/c/c.png"), target, &outcome); });
        worker->start();
        // Waits by running the main thread's events instead of blocking it. The thread has to be
        // finished before the delete, because destroying a running QThread aborts the program.
        QTRY_VERIFY(worker->isFinished());
        delete worker;
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.error.isEmpty());
        QVERIFY(outcome.onMainThread);
        QCOMPARE(TestFiles::read(target), QByteArray("icon"));
    }

    // A client that goes away takes its tasks with it, whether a write was
    // still queued or waiting for the server; none reports an ending.
    void clientTakesItsTasks_data()
    {
        QTest::addColumn<bool>("waitForRequest");
        QTest::newRow("queued") << false;
        QTest::newRow("running") << true;
    }

    // In the queued row the client is deleted before the event loop has run again. In the running
    // row the server has seen the request but holds the answer, so the transfer cannot finish
    // first.
    void clientTakesItsTasks()
    {
        QFETCH(bool, waitForRequest);
        const QString object = QStringLiteral("sounds/e/e.mp3");
        m_server->putFile(object, "held body");
        m_server->holdFile(object);
        Outcome outcome;
        QPointer<FileDownloadTask> task = start(object, m_dir->filePath(QStringLiteral("sounds/e/e.mp3")), &outcome);
        if (waitForRequest)
            QTRY_COMPARE(m_server->countRequests(FakeHostedServer::Route::StorageObject), 1);
        delete m_storage;
        // Keeps cleanup() from deleting the client a second time.
        m_storage = nullptr;
        // Checked without another turn of the event loop: the task has to be gone by the time the
        // client's destructor returns.
        QVERIFY(task.isNull());
        QCOMPARE(outcome.calls, 0);
    }

    // Writes beyond the few that run wait their turn without an open file,
    // and all arrive.
    void writesRunAFewAtATime()
    {
        // Four more than may run at once, so four have to wait.
        constexpr int writes = RestFileStorage::maximumRunningTransfers + 4;
        const QString folder = m_dir->filePath(QStringLiteral("sounds/q"));
        // Sized in advance and not grown later, as the callbacks keep pointers to its elements.
        std::vector<Outcome> outcomes(writes);
        for (int i = 0; i < writes; ++i) {
            const QString object = QStringLiteral("sounds/q/q%1.png").arg(i);
            m_server->putFile(object, QByteArray::number(i));
            m_server->holdFile(object);
            start(object, folder + QStringLiteral("/q%1.png").arg(i), &outcomes[size_t(i)]);
        }
        // The server holds all files, so no running transfer can end and make room for a waiting
        // one. The count therefore stops at the limit.
        QTRY_COMPARE(m_server->countRequests(FakeHostedServer::Route::StorageObject),
                     RestFileStorage::maximumRunningTransfers);
        // One file for each running transfer, temporary ones included; a waiting write must not
        // have created one yet.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), RestFileStorage::maximumRunningTransfers);

        m_server->releaseHeldFiles();
        QTRY_VERIFY(std::all_of(outcomes.cbegin(), outcomes.cend(), [](const Outcome &o) { return o.calls == 1; }));
        for (int i = 0; i < writes; ++i) {
            QVERIFY2(outcomes[size_t(i)].error.isEmpty(), qPrintable(outcomes[size_t(i)].error));
            // Each body is its own index, so a mix-up shows: q3.png has to contain "3".
            QCOMPARE(TestFiles::read(folder + QStringLiteral("/q%1.png").arg(i)), QByteArray::number(i));
        }
    }

    // Two writes aim at the same target at once. Either may end first; both must succeed, and one
    // complete file must remain with no temporary file next to it.
    void twoWritesOfOneObject()
    {
        const QByteArray body(300000, 'z');
        m_server->putFile(QStringLiteral("sounds/d/d.mp3"), body);
        const QString target = m_dir->filePath(QStringLiteral("sounds/d/d.mp3"));
        Outcome first;
        Outcome second;
        start(QStringLiteral("sounds/d/d.mp3"), target, &first);
        start(QStringLiteral("sounds/d/d.mp3"), target, &second);
        QTRY_COMPARE(first.calls + second.calls, 2);
        QVERIFY(first.error.isEmpty() && second.error.isEmpty());
        QCOMPARE(TestFiles::read(target), body);
        QCOMPARE(QDir(m_dir->filePath(QStringLiteral("sounds/d"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("d.mp3")});
    }
};

QTEST_GUILESS_MAIN(TestFileStorage)
#include "tst_filestorage.moc"
