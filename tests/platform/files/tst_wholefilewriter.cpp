/*
 * Checks that a whole-file write either replaces the file completely or leaves it as it was, when
 * the disk is full, when a link is in the path and when the writing process is killed. The tests
 * write through writeWholeFile, or through WholeFileWriter's open, write and commit in that order.
 * They then read the file back and list its folder, since a stray file beside it matters as well.
 * The tests on permissions and links set the shared data root, which cleanup resets; the others
 * work in a temporary folder without setting one.
 */
#include "platform/files/DataLocations.h"
#include "platform/files/WholeFileWriter.h"

#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives "(none)" when the file cannot be opened, which keeps a missing file apart from an empty
// one. No test here writes those bytes itself.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Writes with a plain QFile and not with the writer under test, so the starting state does not
// depend on the code being checked.
bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and System are asked for so that a leftover with a dot name, or a dangling link, is
// listed too. Without them the checks for stray files could pass by mistake.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestWholeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void replacesTheFileAndKeepsItsPermissions();
    void fullDiskLeavesTheFileAsItWas_data();
    void fullDiskLeavesTheFileAsItWas();
    void writesNothingThroughALinkInTheDataRoot_data();
    void writesNothingThroughALinkInTheDataRoot();
    void killedWriteLeavesTheOldFileOrTheNewOne();
};

void TestWholeFileWriter::cleanup()
{
    DataLocations::setRoot({});
}

void TestWholeFileWriter::replacesTheFileAndKeepsItsPermissions()
{
    QTemporaryDir root;
    DataLocations::setRoot(root.path());
    const QString path = root.filePath(QStringLiteral("Library/Preferences/settings.json"));
    // The root is still empty here, so this write also has to make Library/Preferences.
    QVERIFY(writeWholeFile(path, "{}"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // Read back instead of compared with the two flags above, because QFile::permissions can also
    // report the User flags for whoever runs the test.
    const QFile::Permissions ownerOnly = QFile::permissions(path);

    QVERIFY(writeWholeFile(path, "{\"isFirstLaunch\": false}"));
    QCOMPARE(contents(path), QByteArray("{\"isFirstLaunch\": false}"));
    QCOMPARE(QFile::permissions(path), ownerOnly);
    QCOMPARE(entries(QFileInfo(path).absolutePath()), QStringList{QStringLiteral("settings.json")});
}

void TestWholeFileWriter::fullDiskLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("a file that exists keeps its bytes") << QByteArray("{\"appOpenCount\": 3}");
    QTest::newRow("a new file is not made") << QByteArray();
}

void TestWholeFileWriter::fullDiskLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, before);
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("settings.json"));
    // Empty bytes stand for no file at all: put is skipped, and the checks at the end expect
    // "(none)" and an empty folder.
    if (!before.isEmpty())
        QVERIFY(put(path, before));

    // Lives outside the block so that its error can still be read after fullDisk is gone.
    WholeFileWriter writer(path);
    {
        const FullDisk fullDisk;
        QVERIFY(writer.open());
        // Larger than any buffer: a write that is buffered and flushed late
        // must still be caught.
        QVERIFY(!writer.write(QByteArray(256 * 1024, 'x')));
        // commit has to fail after a failed write even if a caller ignored the write's result.
        // Otherwise a cut-short file would take the place of the good one.
        QVERIFY(!writer.commit());
    }
    // EFBIG is the system's error for a file that grows past its allowed size, so the expected
    // text is built from it and not from ENOSPC. It is read after commit, which must not put
    // another message in its place.
    QCOMPARE(writer.errorString(), QStringLiteral("“%1” cannot be written: %2.").arg(path, qt_error_string(EFBIG)));
    QCOMPARE(contents(path), before.isEmpty() ? QByteArray("(none)") : before);
    QCOMPARE(entries(root.path()), before.isEmpty() ? QStringList() : QStringList{QStringLiteral("settings.json")});
}

void TestWholeFileWriter::writesNothingThroughALinkInTheDataRoot_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isWritten");
    // Library/sounds/RAIN links to a folder outside the root.
    QTest::newRow("a linked sound folder") << "Library/sounds/RAIN"
                                           << "Library/sounds/RAIN/RAIN.mp3" << false;
    QTest::newRow("a linked Library") << "Library"
                                      << "Library/sounds/RAIN/RAIN.mp3" << false;
    // The link itself is replaced by the new file; its target is not touched.
    QTest::newRow("a link in the file's place") << "Library/sounds/RAIN/RAIN.mp3"
                                                << "Library/sounds/RAIN/RAIN.mp3" << true;
}

void TestWholeFileWriter::writesNothingThroughALinkInTheDataRoot()
{
    QFETCH(QString, link);
    QFETCH(QString, file);
    QFETCH(bool, isWritten);
    QTemporaryDir root;
    QTemporaryDir outside;
    DataLocations::setRoot(root.path());
    const QString outsideFile = outside.filePath(QStringLiteral("RAIN.mp3"));
    QVERIFY(put(outsideFile, "theirs"));
    // Makes only the parent of the link. The link's own name has to stay free, or QFile::link
    // fails.
    QDir().mkpath(QFileInfo(root.filePath(link)).absolutePath());
    // A link in the file's place points to the file outside, and a link in a folder's place to the
    // folder that holds it.
    const QString target = link.endsWith(QStringLiteral(".mp3")) ? outsideFile : outside.path();
    QVERIFY(QFile::link(target, root.filePath(link)));

    WholeFileWriter writer(root.filePath(file));
    // Stops at the first step that fails, so a refused row may fail in open, write or commit, and
    // errorString tells of that step.
    const bool written = writer.open() && writer.write("ours") && writer.commit();

    QCOMPARE(written, isWritten);
    QCOMPARE(contents(outsideFile), QByteArray("theirs"));
    QCOMPARE(entries(outside.path()), QStringList{QStringLiteral("RAIN.mp3")});
    if (isWritten) {
        QCOMPARE(contents(root.filePath(file)), QByteArray("ours"));
        // contents follows links, so the bytes alone would not show that the name is now a file of
        // its own.
        QVERIFY(!QFileInfo(root.filePath(file)).isSymLink());
    } else {
        QVERIFY2(writer.errorString().contains(
                     QStringLiteral("is a link or not a folder, and nothing is written through it")),
                 qPrintable(writer.errorString()));
        // Making a folder keeps the same rule as writing a file: it is refused below a link, and
        // nothing appears outside.
        QVERIFY(!makeFolder(root.filePath(QStringLiteral("Library/sounds/RAIN/deeper"))));
        QCOMPARE(entries(outside.path()), QStringList{QStringLiteral("RAIN.mp3")});
    }
}

// Kills a process that writes the file over and over at random moments: the
// file is always one whole version, never a mix or a cut-short one.
void TestWholeFileWriter::killedWriteLeavesTheOldFileOrTheNewOne()
{
    constexpr int kills = 300;
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("settings.json"));
    // The versions differ in length and in fill byte, 300 KiB of 'a' against 200 KiB of 'b'. A
    // cut-short copy, or the short version with the tail of the long one, therefore equals
    // neither.
    const QByteArray first(300 * 1024, 'a');
    const QByteArray second(200 * 1024, 'b');
    QVERIFY(writeWholeFile(path, first));

    int damaged = 0;
    int insideAWrite = 0; // a new file was left beside the file
    for (int run = 0; run < kills; ++run) {
        int ready[2];
        // The child sends one byte through this pipe when it is about to write, so the random wait
        // below counts from there and not from the fork.
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        // The child stays in the loop below until it is killed. It must not return from here,
        // because its copy of root would then delete the folder the parent is still using.
        if (child == 0) {
            ::close(ready[0]);
            const char started = 1;
            [[maybe_unused]] const auto told = ::write(ready[1], &started, 1);
            for (int i = 0;; ++i)
                writeWholeFile(path, i % 2 ? first : second);
        }
        ::close(ready[1]);
        char started = 0;
        // Waits for the child's byte. The parent has closed its own write end, so a child that
        // died early gives 0 and a failed check instead of an endless wait.
        QCOMPARE(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        // Anywhere in a write: opening, writing, syncing or renaming.
        ::usleep(QRandomGenerator::global()->bounded(20000));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once waitpid returns, the child is gone and nothing changes the file while it is read.
        // It also clears the dead process away, so the runs do not pile up zombies.
        QCOMPARE(::waitpid(child, &status, 0), child);
        const QByteArray now = contents(path);
        if (now != first && now != second)
            ++damaged;
        // Only reported and not checked, since how many kills land inside a write depends on
        // timing.
        if (entries(root.path()).size() > 1)
            ++insideAWrite;
    }
    qInfo("%d kills, %d of them inside a write, %d damaged files", kills, insideAWrite, damaged);
    QCOMPARE(damaged, 0);
    // The new files the killed writers left are gone with the next write.
    QVERIFY(writeWholeFile(path, first));
    QCOMPARE(entries(root.path()), QStringList{QStringLiteral("settings.json")});
}

QTEST_GUILESS_MAIN(TestWholeFileWriter)
#include "tst_wholefilewriter.moc"
