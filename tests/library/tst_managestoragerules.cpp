/*
 * Checks that a downloaded sound's audio file is listed, measured and removed only when its stored
 * path is the sound's own file inside the Library. Each test runs on fresh temporary folders:
 * init() points DataLocations and Bundle at them, layOut() builds one on-disk situation, and the
 * test then calls ManageStorageRules with an id and a stored path. The data root holds the Library
 * and, beside it, the files that must never be touched, so one listing of the root shows any wrong
 * removal.
 */
#include "library/ManageStorageRules.h"
#include "platform/bundle/Bundle.h"
#include "platform/files/DataLocations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A data root whose Library holds the files a case names, and an app package
// that ships "builtin.mp3". Outside the Library sits a file a hostile path may
// try to reach.
class TestManageStorageRules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listingAndSizes_data();
    void listingAndSizes();
    void removalTakesOnlyTheAudioFile();
    void hostilePathsRemoveNothing_data();
    void hostilePathsRemoveNothing();

private:
    // Assumes the Library is the "Library" folder directly under the data root that init() sets.
    QString library(const QString &relativePath) const { return m_root->filePath(u"Library/"_qs + relativePath); }
    void write(const QString &path, const QByteArray &bytes);
    // Lays out one case: "file" writes the downloaded file "sounds/<id>/<id>.mp3",
    // "empty" an empty one, "folder" a folder in its place, "link" a link to the
    // outside file in its place, "linked folder" the sound's folder as a link
    // to an outside folder holding a file of that name; "none" nothing.
    void layOut(const QString &id, const QString &layout);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_package;
    QString m_outside;
};

// Assigning new folders destroys those of the previous test, and QTemporaryDir deletes its
// contents as it goes, so no case sees another's files.
void TestManageStorageRules::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_package = std::make_unique<QTemporaryDir>();
    DataLocations::setRoot(m_root->path());
    Bundle::setResourceDirectory(m_package->path());
    write(m_package->filePath(u"builtin.mp3"_qs), "built in");
    m_outside = m_root->filePath(u"outside/x.mp3"_qs);
    write(m_outside, "not ours");
}

void TestManageStorageRules::cleanup()
{
    Bundle::setResourceDirectory({});
    DataLocations::setRoot({});
}

void TestManageStorageRules::write(const QString &path, const QByteArray &bytes)
{
    // Opening a file for writing does not create its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestManageStorageRules::layOut(const QString &id, const QString &layout)
{
    const QString file = library(u"sounds/%1/%1.mp3"_qs.arg(id));
    // The sound's folder is made for every layout, so "none" means a folder without its audio
    // file.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (layout == u"file")
        write(file, QByteArray(1500, 'a'));
    else if (layout == u"empty")
        write(file, {});
    else if (layout == u"folder")
        QVERIFY(QDir().mkpath(file));
    else if (layout == u"link")
        QVERIFY(QFile::link(m_outside, file));
    else if (layout == u"linked folder") {
        // The folder made above has to go first, because QFile::link does not replace something
        // that already has the name.
        const QString folder = QFileInfo(file).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        write(m_root->filePath(u"elsewhere/%1.mp3"_qs.arg(id)), "elsewhere");
        QVERIFY(QFile::link(m_root->filePath(u"elsewhere"_qs), folder));
    }
}

void TestManageStorageRules::listingAndSizes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("isListed");
    QTest::addColumn<qint64>("size");

    // Both markers take the id: "rain" gives "sounds/rain/rain.mp3", the same path that layOut()
    // writes to.
    const auto own = [](const QString &id) { return std::optional<QString>(u"sounds/%1/%1.mp3"_qs.arg(id)); };
    QTest::newRow("downloaded") << "rain" << own(u"rain"_qs) << "file" << true << qint64(1500);
    QTest::newRow("empty file") << "rain" << own(u"rain"_qs) << "empty" << true << qint64(0);
    // The package ships builtin.mp3, so the copy in the Library does not count as a download, yet
    // its 1500 bytes are still measured.
    QTest::newRow("built in, file copied") << "builtin" << own(u"builtin"_qs) << "file" << false << qint64(1500);
    // The file is on disk here. Without a stored path it is neither listed nor measured, so the id
    // alone is not enough.
    QTest::newRow("path unset") << "rain" << std::optional<QString>() << "file" << false << qint64(0);
    QTest::newRow("file gone") << "rain" << own(u"rain"_qs) << "none" << false << qint64(0);
    QTest::newRow("a folder") << "rain" << own(u"rain"_qs) << "folder" << false << qint64(0);
    // From the Library this path reaches the existing 8-byte outside file, so a size of 0 means it
    // was refused, not that it was missing.
    QTest::newRow("path outside") << "rain" << std::optional<QString>(u"../outside/x.mp3"_qs) << "file" << false
                                  << qint64(0);
    QTest::newRow("link out") << "rain" << own(u"rain"_qs) << "link" << false << qint64(0);
    QTest::newRow("folder linked out") << "rain" << own(u"rain"_qs) << "linked folder" << false << qint64(0);
}

void TestManageStorageRules::listingAndSizes()
{
    QFETCH(QString, id);
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, layout);
    QFETCH(bool, isListed);
    QFETCH(qint64, size);
    layOut(id, layout);
    QCOMPARE(ManageStorageRules::isDownloaded(id, stored), isListed);
    QCOMPARE(ManageStorageRules::audioFileSize(id, stored), size);
}

void TestManageStorageRules::removalTakesOnlyTheAudioFile()
{
    layOut(u"rain"_qs, u"file"_qs);
    // An icon in the same folder shows that removal takes the one file and leaves the folder and
    // its other contents.
    write(library(u"sounds/rain/rain.png"_qs), "icon");
    QString error;
    QVERIFY(ManageStorageRules::removeAudioFile(u"rain"_qs, u"sounds/rain/rain.mp3"_qs, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(!QFileInfo::exists(library(u"sounds/rain/rain.mp3"_qs)));
    QVERIFY(QFileInfo::exists(library(u"sounds/rain/rain.png"_qs)));
}

void TestManageStorageRules::hostilePathsRemoveNothing_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("layout");
    // Joined to the Library, an unset or empty path names the Library folder itself, so following
    // it would take every sound.
    QTest::newRow("unset: the Library itself") << std::optional<QString>() << "file";
    QTest::newRow("empty: the Library itself") << std::optional<QString>(u""_qs) << "file";
    QTest::newRow("out of the Library") << std::optional<QString>(u"../outside/x.mp3"_qs) << "file";
    QTest::newRow("another sound's file") << std::optional<QString>(u"sounds/wind/wind.mp3"_qs) << "file";
    QTest::newRow("the sound's folder") << std::optional<QString>(u"sounds/rain"_qs) << "file";
    QTest::newRow("a folder in the file's place") << std::optional<QString>(u"sounds/rain/rain.mp3"_qs) << "folder";
    QTest::newRow("a link out") << std::optional<QString>(u"sounds/rain/rain.mp3"_qs) << "link";
    QTest::newRow("the folder linked out") << std::optional<QString>(u"sounds/rain/rain.mp3"_qs) << "linked folder";
}

void TestManageStorageRules::hostilePathsRemoveNothing()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, layout);
    layOut(u"rain"_qs, layout);
    // "wind" has to exist, or the row that names its file would pass merely because there was
    // nothing to remove.
    layOut(u"wind"_qs, u"file"_qs);
    // Lists every path under the data root, which includes the outside folders. Links are listed
    // but not followed, and the System flag keeps broken ones in the list. The result is sorted
    // because the iterator promises no order. Only paths are compared, not contents.
    const auto everyFile = [this] {
        QStringList files;
        QDirIterator it(m_root->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        return files;
    };
    // Taken after both layouts are in place and before the removal, so any difference later is the
    // removal's doing.
    const QStringList files = everyFile();

    QString error;
    QVERIFY(!ManageStorageRules::removeAudioFile(u"rain"_qs, stored, &error));
    // A refusal also has to tell the user which sound it concerns.
    QVERIFY(error.contains(u"“rain”"_qs));
    QCOMPARE(everyFile(), files);
    QVERIFY(QFileInfo(m_outside).isFile());
}

QTEST_GUILESS_MAIN(TestManageStorageRules)
#include "tst_managestoragerules.moc"
