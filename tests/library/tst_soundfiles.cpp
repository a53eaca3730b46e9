/*
 * Checks how a sound's id becomes folder and file paths below the library directory, and which ids
 * are allowed to lead to a deletion. QtTest runs init() before and cleanup() after each test
 * function and each data row, so rows share neither files on disk nor captured console text. Tests
 * put files in place with touch(), call the code under test, then look at the disk and at
 * m_printed. A function ending in _data fills the table whose rows the test of the same name
 * fetches.
 */
#include "library/FileManagerHelper.h"
#include "library/SoundFiles.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test gets its own data root with an empty settings store.
class TestSoundFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pathsFollowTheLayout_data();
    void pathsFollowTheLayout();
    void createDirectoryIfNeeded();
    void removeSoundFilesRemovesTheFolder();
    void removeSoundFilesRefusesUnsafeIds_data();
    void removeSoundFilesRefusesUnsafeIds();
    void removeSoundFilesOfMissingFolderPrintsOneErrorLine();
    void storedFilePathIsBuiltFromTheId_data();
    void storedFilePathIsBuiltFromTheId();

private:
    void touch(const QString &relativePath);

    // Owns the directory on disk: assigning a new one in init() deletes the tree of the test
    // before.
    std::unique_ptr<QTemporaryDir> m_root;
    // One entry for each call of the console sink, so the size counts messages; line breaks inside
    // a message add nothing.
    QStringList m_printed;
};

void TestSoundFiles::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    DataLocations::setRoot(m_root->path());
    m_printed.clear();
    // The lambda holds this object's address, which is why cleanup() puts an empty sink in its
    // place after each test.
    Console::setSink([this](const QString &text) { m_printed.append(text); });
}

void TestSoundFiles::cleanup()
{
    Console::setSink({});
    DataLocations::setRoot({});
}

// Creates an empty file below the library directory. The parent folders are made first because
// QFile::open() creates none; mkpath() also succeeds when they already exist.
void TestSoundFiles::touch(const QString &relativePath)
{
    const QString path = DataLocations::libraryDirectory() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// A path is built only from an id that names nothing but its own folder; the
// null text in the table stands for no path.
void TestSoundFiles::pathsFollowTheLayout_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");

    // A default-constructed QString is null, whereas "" is merely empty. orNone() in the test
    // decides by isNull(), so a row that expects no path has to use this value.
    const QString none;
    QTest::newRow("icon") << "X"
                          << "png"
                          << "sounds/X"
                          << "sounds/X/X.png";
    QTest::newRow("audio") << "X"
                           << "mp3"
                           << "sounds/X"
                           << "sounds/X/X.mp3";
    // Blanks and characters beyond ASCII go into both path parts unchanged.
    QTest::newRow("blanks and symbols") << "Calm Forest ☽"
                                        << "mp3"
                                        << "sounds/Calm Forest ☽"
                                        << "sounds/Calm Forest ☽/Calm Forest ☽.mp3";
    QTest::newRow("empty") << ""
                           << "png" << none << none;
    QTest::newRow("dot") << "."
                         << "png" << none << none;
    QTest::newRow("dot dot") << ".."
                             << "png" << none << none;
    QTest::newRow("slash") << "a/b"
                           << "png" << none << none;
    QTest::newRow("backslash") << "a\\b"
                               << "png" << none << none;
    // Joined from pieces because a conversion from a plain C string would stop at the NUL and
    // leave just "a", an acceptable id.
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") << "png" << none << none;
    // A control character above the ASCII range, so a check for codes below 0x20 alone would let
    // it through. The escape takes exactly four hex digits; the b after it is a letter of its own.
    QTest::newRow("C1 next line") << "a\u0085b"
                                  << "png" << none << none;
    QTest::newRow("absolute path") << "/etc/passwd"
                                   << "png" << none << none;
    // Id and extension are judged apart: the folder needs no extension and is still given, while
    // the file path is refused.
    QTest::newRow("extension with a slash") << "X"
                                            << "png/../../y"
                                            << "sounds/X" << none;
}

void TestSoundFiles::pathsFollowTheLayout()
{
    QFETCH(QString, id);
    QFETCH(QString, extension);
    QFETCH(QString, folder);
    QFETCH(QString, file);

    const auto orNone = [](const QString &path) { return path.isNull() ? std::nullopt : std::optional<QString>(path); };
    QCOMPARE(SoundFiles::folderRelativePath(id), orNone(folder));
    QCOMPARE(SoundFiles::relativeFilePath(id, extension), orNone(file));
    // These two checks use nothing from the row. They fix the base of relative paths, and that a
    // null path yields that base without a trailing slash.
    QCOMPARE(SoundFiles::fullPath(QStringLiteral("sounds/X/X.png")),
             m_root->path() + QStringLiteral("/Library/sounds/X/X.png"));
    QCOMPARE(SoundFiles::fullPath(QString()), m_root->path() + QStringLiteral("/Library"));
}

void TestSoundFiles::createDirectoryIfNeeded()
{
    // None of the three levels exists yet, so a single call has to create the parents too.
    const QString deep = m_root->filePath(QStringLiteral("a/b/c"));
    FileManagerHelper::createDirectoryIfNeeded(deep);
    QVERIFY(QFileInfo(deep).isDir());

    // The marker would vanish if the second call replaced the existing directory instead of
    // leaving it alone.
    QFile marker(deep + QStringLiteral("/keep"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    FileManagerHelper::createDirectoryIfNeeded(deep);
    QVERIFY(marker.exists());
}

void TestSoundFiles::removeSoundFilesRemovesTheFolder()
{
    // B is the bystander: its file shows that only the folder of the given id goes.
    touch(QStringLiteral("sounds/A/A.mp3"));
    touch(QStringLiteral("sounds/B/B.mp3"));
    removeSoundFiles(QStringLiteral("A"));
    QVERIFY(!QFileInfo::exists(SoundFiles::fullPath(QStringLiteral("sounds/A"))));
    QVERIFY(QFileInfo::exists(SoundFiles::fullPath(QStringLiteral("sounds/B/B.mp3"))));
    QVERIFY(m_printed.isEmpty());
}

void TestSoundFiles::removeSoundFilesRefusesUnsafeIds_data()
{
    QTest::addColumn<QString>("id");
    // Expected number of sink calls. The row without an id is ignored silently; the refused ids
    // print one message each.
    QTest::addColumn<int>("errorLines");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("dot") << QStringLiteral(".") << 1;
    QTest::newRow("dot dot") << QStringLiteral("..") << 1;
    // Resolved from the sounds folder this would be Library/Preferences, which the test fills so
    // that a removal would show.
    QTest::newRow("traversal") << QStringLiteral("../Preferences") << 1;
    // Starts with an existing folder but climbs from sounds/B over sounds to the Library itself.
    QTest::newRow("nested") << QStringLiteral("B/../..") << 1;
    QTest::newRow("backslash") << QStringLiteral("..\\x") << 1;
    // Differs from the existing id B only by the line break, so trimming the id would hit B's
    // folder.
    QTest::newRow("control") << QStringLiteral("B\n") << 1;
}

void TestSoundFiles::removeSoundFilesRefusesUnsafeIds()
{
    QFETCH(QString, id);
    QFETCH(int, errorLines);
    touch(QStringLiteral("sounds/B/B.mp3"));
    touch(QStringLiteral("Preferences/settings.json"));
    removeSoundFiles(id);
    QVERIFY(QFileInfo::exists(SoundFiles::fullPath(QStringLiteral("sounds/B/B.mp3"))));
    QVERIFY(QFileInfo::exists(SoundFiles::fullPath(QStringLiteral("Preferences/settings.json"))));
    QCOMPARE(m_printed.size(), errorLines);
}

void TestSoundFiles::removeSoundFilesOfMissingFolderPrintsOneErrorLine()
{
    // With B in place the sounds folder exists, so only the folder asked for is missing.
    touch(QStringLiteral("sounds/B/B.mp3"));
    removeSoundFiles(QStringLiteral("NEVER"));
    // The message arrives in one sink call together with the line breaks around it.
    QCOMPARE(m_printed.size(), 1);
    QVERIFY(m_printed.first().startsWith(QStringLiteral("\n❌ Error: ")));
    QVERIFY(m_printed.first().endsWith(QStringLiteral("\n\n")));
    QVERIFY(QFileInfo::exists(SoundFiles::fullPath(QStringLiteral("sounds/B/B.mp3"))));
}

// The stored path only says whether the record names its own file; the path
// returned is always the one built from the id.
void TestSoundFiles::storedFilePathIsBuiltFromTheId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<bool>("isNamed");
    QTest::newRow("own file") << "X" << std::optional<QString>(u"sounds/X/X.mp3"_qs) << true;
    // Y/.. cancels out and the single dot drops away, which leaves sounds/X/X.mp3, the id's own
    // file.
    QTest::newRow("own file, roundabout") << "X" << std::optional<QString>(u"sounds/Y/../X/./X.mp3"_qs) << true;
    QTest::newRow("unset") << "X" << std::optional<QString>() << false;
    QTest::newRow("empty: the Library itself") << "X" << std::optional<QString>(u""_qs) << false;
    QTest::newRow("outside the Library") << "X" << std::optional<QString>(u"../x"_qs) << false;
    QTest::newRow("another sound's file") << "X" << std::optional<QString>(u"sounds/Y/Y.mp3"_qs) << false;
    QTest::newRow("the folder") << "X" << std::optional<QString>(u"sounds/X"_qs) << false;
    QTest::newRow("absolute") << "X" << std::optional<QString>(u"/etc/passwd"_qs) << false;
    // Exactly what plain joining would build for the id "..": folder "..", then ".." followed by
    // ".mp3". The text matches, so the refusal has to come from the id.
    QTest::newRow("unsafe id") << ".." << std::optional<QString>(u"sounds/../...mp3"_qs) << false;
}

void TestSoundFiles::storedFilePathIsBuiltFromTheId()
{
    QFETCH(QString, id);
    QFETCH(std::optional<QString>, stored);
    QFETCH(bool, isNamed);
    const std::optional<QString> path = SoundFiles::storedFilePath(id, stored, SoundFiles::audioExtension);
    QCOMPARE(path.has_value(), isNamed);
    // The rows that expect a path all use the id X, so one fixed text serves them. It is also the
    // tidy form, not the roundabout one that was stored.
    if (isNamed)
        QCOMPARE(*path, m_root->path() + QStringLiteral("/Library/sounds/X/X.mp3"));
}

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
