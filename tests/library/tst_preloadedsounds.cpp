/*
 * Tests how the built-in sounds reach a user's library: importing the table into the store,
 * copying each icon and audio file out of the package, dropping withdrawn sounds and moving the
 * "new" tag to the ten newest. A package of small fixture files is written once, while each test
 * gets its own data root, controller and console sink. Tests call PreloadedSoundsManager on the
 * controller's context and then judge it by the records, the files on disk, the signals the
 * context sent and the lines printed. Some replace the controller midway, to read back what the
 * store file really holds.
 */
#include "library/DataController.h"
#include "library/PreloadedSoundsManager.h"
#include "library/Sound.h"
#include "library/SoundFiles.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/files/FileNames.h"
#include "platform/store/ObjectContext.h"

#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each test gets its own data root and a small package: a fixture file pair
// per built-in row whose contents name the row's id.
class TestPreloadedSounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstLaunchImportsTheTable();
    void laterLaunchChangesNothing();
    void withdrawnSoundLosesItsFolderAndRecord();
    void missingBuiltInSoundIsInsertedAgain();
    void unwritableLibraryLeavesThePathsUnset();
    void failedFetchChangesNothing();
    void copyBundledFile_data();
    void copyBundledFile();
    void markNewSounds_data();
    void markNewSounds();

private:
    // Looks the context up through m_controller on each call, because some tests replace the
    // controller. A reference, spy or record taken before such a swap belongs to the old one.
    ObjectContext &context() const { return *m_controller->container()->viewContext(); }
    // The contents repeat the file name, so id "X" with "png" holds the bytes "X.png". A copy from
    // the wrong row or with the wrong extension therefore shows up when read back.
    static QByteArray fixture(const QString &id, const QString &extension)
    {
        return (id + QLatin1Char('.') + extension).toUtf8();
    }
    static void write(const QString &path, const QByteArray &contents);
    QHash<QString, Sound *> soundsByName();

    // Has to stay above m_manager: members are initialised in the order they are declared, and the
    // manager is built from this time.
    const QDateTime m_builtAt = QDateTime::fromSecsSinceEpoch(1760000000, Qt::UTC);
    const PreloadedSoundsManager m_manager{m_builtAt};
    // Lives as long as the test object and is only read after initTestCase(), unlike m_root, which
    // is new for every test.
    QTemporaryDir m_package;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<DataController> m_controller;
    // Text caught by the console sink since the last clear. Tests count the entries to tell a
    // reported failure from a silent one.
    QStringList m_printed;
};

void TestPreloadedSounds::write(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

void TestPreloadedSounds::initTestCase()
{
    // Only rows of the current table get fixtures, so a withdrawn id has no resource in the
    // package.
    for (const SoundData &row : m_manager.preloadedSoundsArray()) {
        for (const QString &extension : {QStringLiteral("png"), QStringLiteral("mp3")})
            write(m_package.filePath(row.id + QLatin1Char('.') + extension), fixture(row.id, extension));
    }
    Bundle::setResourceDirectory(m_package.path());
}

// The data root is set before the controller is built, because the controller opens its store
// under that root.
void TestPreloadedSounds::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    DataLocations::setRoot(m_root->path());
    m_controller = std::make_unique<DataController>();
    m_printed.clear();
    Console::setSink([this](const QString &text) { m_printed.append(text); });
}

// The sink captures this object, so it is taken off first, and nothing printed during teardown
// lands in m_printed. The controller then goes while its data root is still set.
void TestPreloadedSounds::cleanup()
{
    Console::setSink({});
    m_controller.reset();
    DataLocations::setRoot({});
}

// Keyed by safeName(), so sounds without a name share the one key "☽" and equal names collapse
// into one entry. A size of 112 therefore also means that all names differ. The pointers come from
// the current controller's context.
QHash<QString, Sound *> TestPreloadedSounds::soundsByName()
{
    QHash<QString, Sound *> sounds;
    for (Sound *sound : context().fetch<Sound>(Sound::fetchRequest()))
        sounds.insert(sound->safeName(), sound);
    return sounds;
}

void TestPreloadedSounds::firstLaunchImportsTheTable()
{
    // The spy is attached before the load and expects a single save for the whole import, not one
    // for each sound.
    QSignalSpy saves(&context(), &ObjectContext::didSave);
    m_manager.loadPreloadedSounds(context());
    QCOMPARE(saves.size(), 1);
    QVERIFY(!context().hasChanges());
    // A file that could not be copied would have printed a line.
    QVERIFY(m_printed.isEmpty());

    // What the store file holds, read by a fresh controller.
    m_controller = std::make_unique<DataController>();
    const QHash<QString, Sound *> sounds = soundsByName();
    QCOMPARE(sounds.size(), 112);

    // The eight rows with creation times of their own, then the first two of
    // the four rows of 2023-10-12 in store order, which is table order.
    const QStringList newest
        = {"Icy Rain",          "Drizzle",         "Afternoon Forest", "African Nature", "African Forest",
           "Forest After Rain", "Meadow Ambience", "Hiking",           "Calm Forest",    "Morning Forest"};
    // The first eight names only. "Calm Forest" and "Morning Forest" are among the ten newest too,
    // but their last modified date is the build time.
    const QStringList ownTimes = newest.mid(0, 8);
    for (const SoundData &row : m_manager.preloadedSoundsArray()) {
        const Sound *sound = sounds.value(row.name);
        QVERIFY2(sound, qPrintable(row.name));
        QCOMPARE(sound->id(), row.id);
        QCOMPARE(sound->type(), rawValue(row.type));
        QCOMPARE(sound->categories(), row.categories);
        QCOMPARE(sound->creationDateInSeconds(), row.creationDate);
        // A row with a creation time of its own also uses it, in whole seconds, as its
        // modification date; the others get the build time given to the manager.
        QCOMPARE(sound->lastModifiedDate(),
                 ownTimes.contains(row.name) ? QDateTime::fromSecsSinceEpoch(qint64(row.creationDate), Qt::UTC)
                                             : m_builtAt);
        // The "new" tag goes after the row's own tags, and this comparison depends on that order.
        QCOMPARE(sound->tags(), newest.contains(row.name) ? row.tags + QStringList{"new"} : row.tags);
        QVERIFY(!sound->isFavorite());
        for (const QString &extension : {QStringLiteral("png"), QStringLiteral("mp3")}) {
            // relativeFilePath() returns an optional, and value() throws if a table id gives no
            // path, so a bad id cannot slip through.
            const QString path = SoundFiles::relativeFilePath(row.id, extension).value();
            QCOMPARE(extension == QLatin1String("png") ? sound->localIconFilePath() : sound->localAudioFilePath(),
                     path);
            QFile copy(SoundFiles::fullPath(path));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), fixture(row.id, extension));
        }
    }
    // One folder for each sound and no strays beside them.
    QCOMPARE(QDir(SoundFiles::fullPath(QStringLiteral("sounds"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
             112);
    QCOMPARE(sounds.value("Calm Forest")->tags(), QStringList({"popular", "new"}));
}

void TestPreloadedSounds::laterLaunchChangesNothing()
{
    // The first load does the import. The controller is then replaced, so the second load works on
    // records read from disk, as a later launch would.
    m_manager.loadPreloadedSounds(context());
    m_controller = std::make_unique<DataController>();
    // Attached after the swap, since spies on the old context would see nothing and the zero
    // counts below would prove nothing.
    QSignalSpy inserts(&context(), &ObjectContext::objectInserted);
    QSignalSpy deletes(&context(), &ObjectContext::objectDeleted);
    QSignalSpy changes(&context(), &ObjectContext::objectChanged);
    QSignalSpy saves(&context(), &ObjectContext::didSave);
    m_manager.loadPreloadedSounds(context());
    QCOMPARE(inserts.size(), 0);
    QCOMPARE(deletes.size(), 0);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(saves.size(), 0);
    QVERIFY(!context().hasChanges());
}

void TestPreloadedSounds::withdrawnSoundLosesItsFolderAndRecord()
{
    m_manager.loadPreloadedSounds(context());
    const QString withdrawn = m_manager.deletedPreloadedSoundsIDs().at(2);
    // Stands in for a sound kept from an earlier table. It gets no name, so it would appear under
    // "☽" in soundsByName(), which is how its absence is checked below.
    auto *sound = context().insertNew<Sound>();
    sound->setId(withdrawn);
    sound->setTags(QStringList{"new"});
    sound->setCreationDate(QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC));
    QVERIFY(context().save());
    // A file inside makes the sound's folder non-empty, so removing the folder has to take its
    // contents too.
    write(SoundFiles::fullPath(SoundFiles::relativeFilePath(withdrawn, u"mp3").value()), "old");

    QSignalSpy saves(&context(), &ObjectContext::didSave);
    m_manager.loadPreloadedSounds(context());
    // The removal and the new tagging share one save.
    QCOMPARE(saves.size(), 1);
    QVERIFY(!QFileInfo::exists(SoundFiles::fullPath(SoundFiles::folderRelativePath(withdrawn).value())));
    const QHash<QString, Sound *> sounds = soundsByName();
    QCOMPARE(sounds.size(), 112);
    QVERIFY(!sounds.contains(QStringLiteral("☽")));
    // The tagging ran again without the withdrawn sound, the newest of all.
    qsizetype tagged = 0;
    for (const Sound *s : sounds)
        tagged += s->safeTags().count(QStringLiteral("new"));
    // Had the tags been handed out before the removal, the withdrawn sound would have used one of
    // the ten places and left nine. "Morning Forest", the last of the ten newest, would be the one
    // to lose its tag.
    QCOMPARE(tagged, 10);
    QCOMPARE(sounds.value("Morning Forest")->tags(), QStringList({"new"}));
}

void TestPreloadedSounds::missingBuiltInSoundIsInsertedAgain()
{
    m_manager.loadPreloadedSounds(context());
    Sound *forest = soundsByName().value(QStringLiteral("Forest"));
    // Copied before the record is deleted, because the id is still needed for the files.
    const QString id = forest->safeID();
    context().deleteObject(forest);
    QVERIFY(context().save());
    // With the old files removed as well, the audio read at the end has to be a fresh copy.
    removeSoundFiles(id);

    QSignalSpy inserts(&context(), &ObjectContext::objectInserted);
    m_manager.loadPreloadedSounds(context());
    QCOMPARE(inserts.size(), 1);
    QCOMPARE(soundsByName().size(), 112);
    QFile audio(SoundFiles::fullPath(SoundFiles::relativeFilePath(id, u"mp3").value()));
    QVERIFY(audio.open(QIODevice::ReadOnly));
    QCOMPARE(audio.readAll(), fixture(id, QStringLiteral("mp3")));
}

void TestPreloadedSounds::unwritableLibraryLeavesThePathsUnset()
{
    // A file where the sounds folder belongs: no sound folder can be made.
    write(SoundFiles::fullPath(QStringLiteral("sounds")), "in the way");
    m_manager.loadPreloadedSounds(context());
    // The records are imported even though no file could be copied. Their paths stay unset instead
    // of naming files that do not exist.
    const QHash<QString, Sound *> sounds = soundsByName();
    QCOMPARE(sounds.size(), 112);
    for (const Sound *sound : sounds) {
        QCOMPARE(sound->localIconFilePath(), std::nullopt);
        QCOMPARE(sound->localAudioFilePath(), std::nullopt);
    }
    // Each copy that failed says why.
    QCOMPARE(m_printed.size(), 2 * 112);
    QVERIFY2(m_printed.first().contains(QStringLiteral("is a link or not a folder")), qPrintable(m_printed.first()));
    QVERIFY(!context().hasChanges());
}

void TestPreloadedSounds::failedFetchChangesNothing()
{
    // A folder where the store file belongs: the store cannot load, so the fetch fails.
    m_controller.reset();
    // The old controller is already gone at this point, so no open store is left in the folder
    // that this assignment deletes.
    m_root = std::make_unique<QTemporaryDir>();
    DataLocations::setRoot(m_root->path());
    QVERIFY(QDir().mkpath(DataLocations::storeFile()));
    m_controller = std::make_unique<DataController>();
    // Drops whatever opening the broken store printed, so the one line counted below comes from
    // the load itself.
    m_printed.clear();

    m_manager.loadPreloadedSounds(context());
    QVERIFY(!context().hasChanges());
    QCOMPARE(m_printed.size(), 1);
    QVERIFY(m_printed.first().contains(QStringLiteral("❌ Error: ")));
    // No file is copied before the fetch has succeeded, so a failed load leaves nothing on disk.
    QVERIFY(!QFileInfo::exists(SoundFiles::fullPath(QStringLiteral("sounds"))));
}

void TestPreloadedSounds::copyBundledFile_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("before"); // "older file", "file as folder", "linked folder" or nothing
    QTest::addColumn<bool>("isDiskFull");
    // Together with the next column this separates three outcomes: copied; not copied and silent,
    // when the package has no such file or the id is not a plain file name; and not copied but
    // reported, when writing fails.
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("reported");

    const QString id = m_manager.preloadedSoundsArray().first().id;
    const QString withdrawn = m_manager.deletedPreloadedSoundsIDs().first();
    QTest::newRow("icon") << id << "png" << QString() << false << true << false;
    QTest::newRow("audio replaces an older file") << id << "mp3"
                                                  << "older file" << false << true << false;
    QTest::newRow("no such resource") << withdrawn << "mp3" << QString() << false << false << false;
    QTest::newRow("no such extension") << id << "wav" << QString() << false << false << false;
    // The id would lead out of the sounds folder. It is turned down without a message, like a
    // missing resource.
    QTest::newRow("id that is not a file name") << "../" + id << "mp3" << QString() << false << false << false;
    QTest::newRow("folder cannot be made") << id << "mp3"
                                           << "file as folder" << false << false << true;
    QTest::newRow("full disk keeps the older file") << id << "mp3"
                                                    << "older file" << true << false << true;
    QTest::newRow("full disk makes no file") << id << "png" << QString() << true << false << true;
    QTest::newRow("a linked sound folder is not written through") << id << "mp3"
                                                                  << "linked folder" << false << false << true;
}

void TestPreloadedSounds::copyBundledFile()
{
    QFETCH(QString, id);
    QFETCH(QString, extension);
    QFETCH(QString, before);
    QFETCH(bool, isDiskFull);
    QFETCH(bool, copied);
    QFETCH(bool, reported);

    const QString folder = SoundFiles::fullPath(QStringLiteral("sounds/") + id);
    const QString target = folder + QLatin1Char('/') + id + QLatin1Char('.') + extension;
    // Differs from every fixture in length and content, so reading the target back tells whether
    // the old or the new file is there.
    const QByteArray older(100000, 'x');
    QTemporaryDir outside;
    if (before == QLatin1String("older file"))
        write(target, older);
    if (before == QLatin1String("file as folder"))
        write(folder, older);
    if (before == QLatin1String("linked folder")) {
        // The folder behind the link already holds a file with the target's name, so a copy that
        // followed the link would overwrite it and be noticed.
        write(outside.filePath(QFileInfo(target).fileName()), older);
        // Only the parent is made, because the link needs the folder's own name to be free.
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QVERIFY(QFile::link(outside.path(), folder));
    }
    // Held in an optional so that it exists only around the copy. The fixtures above are written
    // before it is built, and it is gone before the checks.
    std::optional<FullDisk> fullDisk;
    if (isDiskFull)
        fullDisk.emplace();
    const std::optional<QString> path = PreloadedSoundsManager::copyBundledFile(id, extension);
    fullDisk.reset();

    // A replaced file is either fully new or fully the old one. A failed copy must not leave a
    // shortened file.
    if (copied || before == QLatin1String("older file")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), copied ? fixture(id, extension) : older);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1); // no temporary file left behind
    } else if (before.isEmpty() && isPlainFileNameComponent(id)) {
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    }
    if (before == QLatin1String("linked folder")) {
        // The file behind the link keeps its contents and gains no neighbour.
        QFile theirs(outside.filePath(QFileInfo(target).fileName()));
        QVERIFY(theirs.open(QIODevice::ReadOnly));
        QCOMPARE(theirs.readAll(), older);
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files).size(), 1);
    }
    QCOMPARE(path, copied ? SoundFiles::relativeFilePath(id, extension) : std::nullopt);
    QCOMPARE(m_printed.size(), reported ? 1 : 0);
    if (reported)
        QVERIFY2(m_printed.first().contains(QStringLiteral("❌ Error: ")), qPrintable(m_printed.first()));
}

// Each row lists sounds in store order: creation time (-1 for unset) and
// tags ("-" for unset tags), and the tags each should end with.
using Tags = std::optional<QStringList>;
// The macro has to stand outside any function or class and before the type is first used as a test
// column.
Q_DECLARE_METATYPE(Tags)

void TestPreloadedSounds::markNewSounds_data()
{
    QTest::addColumn<QList<double>>("dates");
    QTest::addColumn<QList<Tags>>("tags");
    QTest::addColumn<QList<Tags>>("expected");

    // Unset tags and an empty list are different cases: an empty list can gain "new", while unset
    // tags stay unset.
    const Tags unset;
    const auto list = [](std::initializer_list<QString> items) { return Tags(QStringList(items)); };

    // Twelve sounds, dates 1..12: the two oldest (the first two) are not among the ten newest.
    QList<double> twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(i);
    QList<Tags> many(12, list({}));
    QList<Tags> manyExpected(12, list({"new"}));
    // Date 1 is outside the ten newest, which are dates 3 to 12. "New" is dropped whatever its
    // case, and "popular" stays.
    many[0] = list({"popular", "New"});
    manyExpected[0] = list({"popular"});
    // Several spellings of the tag on one sound all go, leaving an empty list, not unset tags.
    many[1] = list({"NEW", "new"});
    manyExpected[1] = list({});
    // The newest sound ends with one lower-case "new" at the end of its list, not with both
    // spellings.
    many[11] = list({"popular", "New"});
    manyExpected[11] = list({"popular", "new"});
    // Date 11 is among the ten newest, yet a sound with unset tags is left as it is.
    many[10] = unset;
    manyExpected[10] = unset;
    QTest::newRow("ten newest of twelve") << twelve << many << manyExpected;

    QTest::newRow("fewer than ten are all tagged")
        << QList<double>{5, 9, 7} << QList<Tags>{list({}), list({"popular"}), list({"new"})}
        << QList<Tags>{list({"new"}), list({"popular", "new"}), list({"new"})};
    QTest::newRow("unset dates count as 1970") << QList<double>{-1, 3, -1} << QList<Tags>{list({}), list({}), list({})}
                                               << QList<Tags>{list({"new"}), list({"new"}), list({"new"})};
    QTest::newRow("none changes nothing") << QList<double>{} << QList<Tags>{} << QList<Tags>{};
}

void TestPreloadedSounds::markNewSounds()
{
    QFETCH(QList<double>, dates);
    QFETCH(QList<Tags>, tags);
    QFETCH(QList<Tags>, expected);

    QList<Sound *> sounds;
    for (qsizetype i = 0; i < dates.size(); ++i) {
        auto *sound = context().insertNew<Sound>();
        // A negative date in a row leaves the creation date unset.
        if (dates[i] >= 0)
            sound->setCreationDate(QDateTime::fromSecsSinceEpoch(qint64(dates[i]), Qt::UTC));
        sound->setTags(tags[i]);
        sounds.append(sound);
    }
    // Saved before the spies are attached, so they do not count the signals of this setup.
    QVERIFY(context().save());

    QSignalSpy changes(&context(), &ObjectContext::objectChanged);
    QSignalSpy saves(&context(), &ObjectContext::didSave);
    PreloadedSoundsManager::markNewSounds(context());
    for (qsizetype i = 0; i < sounds.size(); ++i)
        QCOMPARE(sounds[i]->tags(), expected[i]);
    // markNewSounds() changes records but leaves saving to its caller, which lets
    // loadPreloadedSounds() put everything into one save.
    QCOMPARE(saves.size(), 0);
    if (sounds.isEmpty())
        QCOMPARE(changes.size(), 0);
}

QTEST_GUILESS_MAIN(TestPreloadedSounds)
#include "tst_preloadedsounds.moc"
