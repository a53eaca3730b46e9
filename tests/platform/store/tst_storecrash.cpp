/*
 * Kills a process while it saves and checks that the store still holds whole batches. The same
 * executable plays both parts: the test starts itself with --writer and a store path, and that
 * child writes until its watcher thread raises SIGKILL. The child's printed lines tell the parent
 * which commits were finished. The rounds share one store file, so a later round starts from what
 * a kill left behind.
 */
#include "Note.h"

#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentContainer.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <limits>
#include <thread>

#include <sys/stat.h>

namespace {

constexpr int batchSize = 20'000;

// Gives nanoseconds since the epoch, or -1 when stat fails, so the journal's first appearance
// counts as a change too.
qint64 modificationTime(const QByteArray &path)
{
    struct stat status = {};
    if (::stat(path.constData(), &status) != 0)
        return -1;
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

// The writer: saves batches of notes and kills itself during its second save,
// at the moment that save starts writing to the store's journal.
int runWriter(const QString &storeFile)
{
    PersistentContainer container(QStringLiteral("NotesModel"), Note::model(), storeFile);
    QString error;
    container.loadPersistentStores([&error](const QString &failure) { error = failure; });
    if (!error.isEmpty())
        return 1;
    ObjectContext *context = container.viewContext();
    const qsizetype existing = context->fetch<Note>({QStringLiteral("Note"), {}}).size();

    const QByteArray journal = QFile::encodeName(storeFile + QStringLiteral("-wal"));
    // The maximum means not armed: until a real time is stored here, the watcher only spins.
    std::atomic<qint64> killAfter{std::numeric_limits<qint64>::max()};
    std::thread watcher([&] {
        for (;;) {
            const qint64 baseline = killAfter.load();
            if (baseline != std::numeric_limits<qint64>::max() && modificationTime(journal) != baseline)
                ::raise(SIGKILL);
        }
    });
    // The watcher's loop has no end, so it could not be joined; it dies with the process.
    watcher.detach();

    // Numbering resumes from the stored count: 20,000 notes make 1 the first new batch, so batch 1
    // commits and the kill falls in batch 2.
    for (qsizetype batch = existing / batchSize;; ++batch) {
        for (int i = 0; i < batchSize; ++i) {
            Note *note = context->insertNew<Note>();
            note->setTitle(QStringLiteral("batch %1").arg(batch));
            note->setLabels(QStringList{QStringLiteral("x").repeated(i % 50)});
        }
        // Read after the first commit, so that the journal writes of that commit do not set off
        // the kill.
        if (batch == existing / batchSize + 1)
            killAfter = modificationTime(journal);
        if (!context->save(&error))
            return 1;
        std::printf("committed %lld\n", qlonglong(batch));
        // SIGKILL discards what stdio still buffers, and a pipe is not flushed at each newline, so
        // without this the parent could miss a finished commit.
        std::fflush(stdout);
    }
}

} // namespace

class TestStoreCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedInTheMiddleOfASaveLeavesTheLastCommittedState();
};

void TestStoreCrash::killedInTheMiddleOfASaveLeavesTheLastCommittedState()
{
    QTemporaryDir dir;
    const QString storeFile = dir.filePath(QStringLiteral("Notes.sqlite"));

    // Each round the writer commits one batch and dies in the middle of the next.
    for (int round = 0; round < 3; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writer"), storeFile});
        QVERIFY(writer.waitForFinished(120'000));
        // The kill shows as CrashExit; a writer that gave up with return 1 would show as
        // NormalExit and fail here.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> lines = writer.readAllStandardOutput().trimmed().split('\n');
        QVERIFY(lines.last().startsWith("committed "));
        const qlonglong lastCommitted = lines.last().split(' ').last().toLongLong();

        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            database.setDatabaseName(storeFile);
            QVERIFY(database.open());
            QSqlQuery query(database);
            QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
        }
        // Qt wants no handle left on a connection when it is removed, hence the block around the
        // database and the query.
        QSqlDatabase::removeDatabase(QStringLiteral("check"));

        // Whole batches only: every committed one, and at most the one whose
        // commit was not yet announced.
        PersistentContainer container(QStringLiteral("NotesModel"), Note::model(), storeFile);
        QString error;
        container.loadPersistentStores([&error](const QString &failure) { error = failure; });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QHash<QString, int> perBatch;
        for (const Note *note : container.viewContext()->fetch<Note>({QStringLiteral("Note"), {}}))
            ++perBatch[note->title().value_or(QString())];
        const qlonglong batches = perBatch.size();
        // After "committed 0" there must be one batch, or two if the kill came between the commit
        // of batch 1 and its line.
        QVERIFY(batches == lastCommitted + 1 || batches == lastCommitted + 2);
        for (qlonglong batch = 0; batch < batches; ++batch)
            QCOMPARE(perBatch.value(QStringLiteral("batch %1").arg(batch)), batchSize);
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--writer"))
        return runWriter(arguments.at(2));
    TestStoreCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storecrash.moc"
