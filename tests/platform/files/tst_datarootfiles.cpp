/*
 * Checks that removing, reading and reaching files under a data root refuse to pass through
 * symbolic links, and that reading also refuses a pipe. One table-driven test plants at most one
 * link per row, runs one operation and compares checksums of a folder outside the root before and
 * after. Two smaller tests cover a link outside the root and a pipe inside it. Each test sets the
 * root through DataLocations::setRoot before it calls DataRootFiles, and that root is shared state
 * which has to be reset between tests.
 */
#include "platform/files/DataLocations.h"
#include "platform/files/DataRootFiles.h"

#include "LinkedFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Makes the parent folders first, so a test can name a deep path in an empty root. The result of
// mkpath is not looked at, because a failure there shows up as a failed open.
bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

enum class Operation { Remove, Read, Reach };

} // namespace

// Lets QTest carry the enum in a data column and QFETCH it back. The macro has to stand outside
// any namespace, so it follows the closing brace above.
Q_DECLARE_METATYPE(Operation)

class TestDataRootFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, failed ones included. The temporary root is already
    // deleted by then, so leaving it set would point the next test at a folder that is gone.
    void cleanup() { DataLocations::setRoot({}); }

    // The link column is the place under the root where a link is planted, empty for none, and
    // path is what the operation is given. Where the two are equal the last part of the path is
    // the link; where link is shorter, as "Library" is for "Library/sounds/RAIN", a parent is.
    void noAccessGoesThroughALink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("succeeds");

        const QString folder = u"Library/sounds/RAIN"_s;
        QTest::newRow("remove: no link") << QString() << Operation::Remove << folder << true;
        // The link inside goes as a link; what it names stays.
        QTest::newRow("remove: a link inside the folder")
            << u"Library/sounds/RAIN/deeper/inner"_s << Operation::Remove << folder << true;
        QTest::newRow("remove: a link in the folder's place") << folder << Operation::Remove << folder << false;
        QTest::newRow("remove: a linked sounds folder") << u"Library/sounds"_s << Operation::Remove << folder << false;
        QTest::newRow("remove: a linked Library") << u"Library"_s << Operation::Remove << folder << false;

        const QString file = u"Library/Preferences/settings.json"_s;
        QTest::newRow("read: no link") << QString() << Operation::Read << file << true;
        QTest::newRow("read: a link in the file's place") << file << Operation::Read << file << false;
        QTest::newRow("read: a linked folder") << u"Library/Preferences"_s << Operation::Read << file << false;

        const QString store = u"Library/Application Support/store.sqlite"_s;
        QTest::newRow("reach: no link") << QString() << Operation::Reach << store << true;
        QTest::newRow("reach: a linked folder")
            << u"Library/Application Support"_s << Operation::Reach << store << false;
        // The path itself is an ordinary file in this row. Only the name with "-wal" added is a
        // link, and that alone must make the call fail.
        QTest::newRow("reach: a linked companion file")
            << u"Library/Application Support/store.sqlite-wal"_s << Operation::Reach << store << false;
        QTest::newRow("reach: a linked file") << store << Operation::Reach << store << false;
        // A missing folder is made, as for a write.
        QTest::newRow("reach: a missing folder")
            << QString() << Operation::Reach << u"Library/Analytics/queue.sqlite"_s << true;
    }

    void noAccessGoesThroughALink()
    {
        QFETCH(QString, link);
        QFETCH(Operation, operation);
        QFETCH(QString, path);
        QFETCH(bool, succeeds);
        QTemporaryDir root;
        QTemporaryDir outside;
        DataLocations::setRoot(root.path());
        QVERIFY(put(root.filePath(u"Library/sounds/RAIN/RAIN.mp3"_s), "ours"));
        QVERIFY(put(root.filePath(u"Library/sounds/RAIN/deeper/RAIN.png"_s), "ours"));
        QVERIFY(put(root.filePath(u"Library/Preferences/settings.json"_s), "ours"));
        QVERIFY(put(root.filePath(u"Library/Application Support/store.sqlite"_s), "ours"));
        // The link goes in after the files. The other way round, put would follow it and write its
        // files outside the root.
        if (!link.isEmpty())
            QVERIFY(LinkedFolders::plant(root.path(), link, outside.path()));
        const auto before = LinkedFolders::checksums(outside.path());

        QString reason;
        bool done = false;
        QFile file;
        switch (operation) {
        case Operation::Remove:
            done = DataRootFiles::remove(root.filePath(path), &reason);
            // exists follows links and is false for a dangling one, so isSymLink is asked as well
            // to show that nothing is left under the name.
            if (done)
                QVERIFY(!QFileInfo::exists(root.filePath(path)) && !QFileInfo(root.filePath(path)).isSymLink());
            break;
        case Operation::Read:
            done = DataRootFiles::openForReading(file, root.filePath(path), &reason);
            if (done)
                QCOMPARE(file.readAll(), QByteArray("ours"));
            break;
        case Operation::Reach:
            done = DataRootFiles::isReachable(root.filePath(path), {"", "-wal"}, &reason);
            break;
        }

        QVERIFY2(done == succeeds, qPrintable(reason));
        if (!succeeds)
            QVERIFY2(reason.contains(u"is a link"_s), qPrintable(reason));
        // Checked on the rows that succeed too: removing a folder with a link inside must not
        // empty what the link names.
        QCOMPARE(LinkedFolders::checksums(outside.path()), before);
    }

    // Outside the data root (the package's files) a link is the installer's.
    void readingFollowsALinkOutsideTheDataRoot()
    {
        QTemporaryDir root;
        QTemporaryDir package;
        DataLocations::setRoot(root.path());
        QVERIFY(put(package.filePath(u"shared/bell.mp3"_s), "bell"));
        // QFile::link takes the target first and the link's own name second.
        QVERIFY(QFile::link(package.filePath(u"shared/bell.mp3"_s), package.filePath(u"bell.mp3"_s)));
        QFile file;
        QVERIFY(DataRootFiles::openForReading(file, package.filePath(u"bell.mp3"_s)));
        QCOMPARE(file.readAll(), QByteArray("bell"));
    }

    // A pipe in a file's place would hold a reader for ever.
    void readingRefusesAPipeAtOnce()
    {
        QTemporaryDir root;
        DataLocations::setRoot(root.path());
        const QString path = root.filePath(u"settings.json"_s);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QFile file;
        QString reason;
        QVERIFY(!DataRootFiles::openForReading(file, path, &reason));
        // Comparing the exact reason shows that the refusal comes from the kind of file and not
        // from some other failure to open, such as missing permissions, which mode 0600 rules out
        // for the owner.
        QCOMPARE(reason, u"it is not a regular file"_s);
    }
};

QTEST_GUILESS_MAIN(TestDataRootFiles)
#include "tst_datarootfiles.moc"
