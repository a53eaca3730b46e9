/*
 * Runs the sound catalogue's sync and the file downloads against a fake server, through the real
 * REST clients and a real store in a temporary data root. A sync removes withdrawn sounds, queries
 * the documents dated at or after a stored time, creates or updates sounds from them, tidies tags,
 * saves, and then moves the stored time on. Tests seed the server, the store and the settings, run
 * a sync, and compare the store, the files, the requests made and the console output. An
 * intercepting database between manager and client lets a test act while a query is under way. The
 * sync needs the main thread for its store steps, so waiting for it must keep events running.
 */
#include "FakeHostedServer.h"
#include "TestFiles.h"

#include "library/DataController.h"
#include "library/FirebaseManager.h"
#include "library/Sound.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/RestDocumentDatabase.h"
#include "platform/hosted/RestFileStorage.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "platform/store/ObjectContext.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// The largest "lastModifiedDate" of the catalogue fixture.
constexpr double latestModification = 1730000300;

// Field values travel as an object whose key names the type, so a plain JSON string would not be
// read as text.
QJsonObject text(const QString &value)
{
    return {{QStringLiteral("stringValue"), value}};
}

// Dates are written as doubles in seconds; a whole number can also come as "integerValue", whose
// content is a string.
QJsonObject number(double value)
{
    return {{QStringLiteral("doubleValue"), value}};
}

// Hands every call to the real client, and can run a step on the main thread
// just before a query's result arrives.
class InterceptingDatabase : public DocumentDatabase
{
public:
    // Keeps a reference, so the inner database must outlive this one; cleanup deletes them in that
    // order.
    explicit InterceptingDatabase(DocumentDatabase &inner)
        : m_inner(inner)
    {
    }
    // Empty means that results pass straight through. A test that sets it for one sync has to
    // clear it before the next.
    std::function<void()> beforeQueryResult;

    void getDocument(const QString &collection, const QString &documentId, DocumentCompletion completion) override
    {
        m_inner.getDocument(collection, documentId, std::move(completion));
    }
    void queryAtLeast(const QString &collection, const QString &field, double value,
                      QueryCompletion completion) override
    {
        // The server has already answered when the step runs, so what the step changes there is
        // missing from this result and can first be seen by a later query.
        m_inner.queryAtLeast(collection, field, value,
                             [this, completion](std::optional<QList<Document>> documents, const QString &error) {
                                 if (beforeQueryResult)
                                     beforeQueryResult();
                                 completion(std::move(documents), error);
                             });
    }

private:
    DocumentDatabase &m_inner;
};

} // namespace

class TestFirebaseManager : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_root = nullptr;
    FakeHostedServer *m_server = nullptr;
    RestDocumentDatabase *m_database = nullptr;
    InterceptingDatabase *m_intercepting = nullptr;
    RestFileStorage *m_storage = nullptr;
    // Plain pointers, because tests delete the store in the middle of a run and open it again to
    // see what reached the disk.
    DataController *m_data = nullptr;
    FirebaseManager *m_manager = nullptr;
    // Taken by the console sink for each append and by errorLines for its count, since messages
    // can arrive while the test is running.
    QMutex m_outputMutex;
    QString m_output;

    // Goes through m_data at each call, so after a test has reopened the store it yields the new
    // context.
    ObjectContext *viewContext() const { return m_data->container()->viewContext(); }

    // Counts the error prefix, so other console messages do not disturb the expected number.
    int errorLines()
    {
        QMutexLocker locker(&m_outputMutex);
        return int(m_output.count(QStringLiteral("❌ Error: ")));
    }

    // Leaves the new sound unsaved; callers save where the test needs it. With no tags given, the
    // field stays unset instead of becoming an empty list, a difference firstSync checks with
    // KEEP.
    Sound *storeSound(const QString &id, const QStringList &tags = {}, double creation = 1696511730)
    {
        auto *sound = viewContext()->insertNew<Sound>();
        sound->setId(id);
        sound->setName(id.toLower());
        if (!tags.isEmpty())
            sound->setTags(tags);
        sound->setCreationDate(QDateTime::fromSecsSinceEpoch(qint64(creation), Qt::UTC));
        return sound;
    }

    // Null stands for no match and for several matches alike, so tests that care about duplicates
    // compare soundCount as well.
    Sound *soundWithId(const QString &id)
    {
        const QList<Sound *> sounds = viewContext()->fetch<Sound>(Sound::fetchRequest());
        Sound *found = nullptr;
        for (Sound *sound : sounds) {
            if (sound->safeID() == id) {
                if (found)
                    return nullptr; // at most one sound per id
                found = sound;
            }
        }
        return found;
    }

    int soundCount() { return int(viewContext()->fetch<Sound>(Sound::fetchRequest()).size()); }

    // Waits with the event loop running. Blocking on the future would deadlock, as the sync hands
    // its store steps to this thread. False means it did not finish within 30 seconds.
    bool sync()
    {
        QFuture<void> future = m_manager->syncSounds(viewContext());
        return QTest::qWaitFor([&] { return future.isFinished(); }, 30000);
    }

    // Searches from the newest request back for the lower bound of the last query. It returns -1
    // when there was no query or no such value, which keeps that case apart from a real bound of
    // 0.
    double lastQueryValue() const
    {
        for (auto it = m_server->requests().crbegin(); it != m_server->requests().crend(); ++it) {
            if (it->encodedPath.endsWith(":runQuery"))
                return QJsonDocument::fromJson(it->body)
                    .object()[QLatin1String("structuredQuery")][QLatin1String("where")][QLatin1String("fieldFilter")]
                             [QLatin1String("value")][QLatin1String("doubleValue")]
                    .toDouble(-1);
        }
        return -1;
    }

    // Every file under the data root is a sound file, the store or the settings.
    void verifyFilesStayInLibrary()
    {
        const QString library = DataLocations::libraryDirectory();
        // Hidden files are included, so that leftovers of a download under a dotted name are
        // noticed too.
        QDirIterator it(m_root->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The prefixes end in a slash, so a sibling folder whose name merely starts the same
            // does not pass.
            const bool allowed = path.startsWith(library + QStringLiteral("/sounds/"))
                || path.startsWith(library + QStringLiteral("/Application Support/"))
                || path.startsWith(library + QStringLiteral("/Preferences/"));
            QVERIFY2(allowed, qPrintable(path));
        }
    }

private slots:
    // Runs before each test and each data row, so none of them sees another's store, settings or
    // server.
    void init()
    {
        m_root = new QTemporaryDir;
        // Must precede the data controller: the paths of the store, the settings and the sound
        // files derive from this root.
        DataLocations::setRoot(m_root->path());
        m_server = new FakeHostedServer;
        HostedServices::setConfiguration(m_server->configuration());
        m_database = new RestDocumentDatabase;
        m_intercepting = new InterceptingDatabase(*m_database);
        m_storage = new RestFileStorage;
        m_data = new DataController;
        // Document calls pass through the interceptor, file downloads go to the storage client
        // directly.
        m_manager = new FirebaseManager(m_intercepting, m_storage);
        m_output.clear();
        Console::setSink([this](const QString &text) {
            QMutexLocker locker(&m_outputMutex);
            m_output += text;
        });
    }

    void cleanup()
    {
        // The sink captures this fixture, so it is detached before anything is torn down.
        Console::setSink({});
        // Users go before what they use: the manager before the store and the clients, the
        // interceptor before the database it refers to. The temporary directory goes last, as
        // deleting it removes the files the store had open.
        delete m_manager;
        delete m_data;
        delete m_storage;
        delete m_intercepting;
        delete m_database;
        delete m_server;
        delete m_root;
        HostedServices::setConfiguration(std::nullopt);
    }

    // First sync after install: every dated document is fetched, built-in
    // sounds are updated, new ones created with their icons downloaded,
    // withdrawn ones removed with their folders, and the latest modification
    // stored as the next bound.
    void firstSync()
    {
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        // The pointer is kept across the sync and read afterwards, so an update has to change this
        // very object, not replace it.
        Sound *forest = storeSound(QStringLiteral("FOREST"), {QStringLiteral("popular")});
        forest->setIsFavorite(true);
        forest->setLocalIconFilePath(QStringLiteral("sounds/FOREST/FOREST.png"));
        forest->setLocalAudioFilePath(QStringLiteral("sounds/FOREST/FOREST.mp3"));
        storeSound(QStringLiteral("WITHDRAWN"));
        // Neither withdrawn nor in the query's result: a sound the catalogue does not mention must
        // survive.
        storeSound(QStringLiteral("KEEP"));
        // Saved first, so that unsaved changes found after the sync would be the sync's own.
        QVERIFY(viewContext()->save());
        QVERIFY(TestFiles::write(DataLocations::libraryDirectory() + QStringLiteral("/sounds/WITHDRAWN/WITHDRAWN.mp3"),
                                 "audio"));
        // Its content differs from what the server would send, so a needless download would show
        // in the bytes.
        QVERIFY(TestFiles::write(DataLocations::libraryDirectory() + QStringLiteral("/sounds/FOREST/FOREST.png"),
                                 "packaged icon"));
        QSignalSpy published(m_manager, &FirebaseManager::didCreateOrUpdatedSoundsChanged);

        QVERIFY(sync());

        // Without a stored time the query starts at 0, which takes in every document that has a
        // numeric date.
        QCOMPARE(lastQueryValue(), 0.0);
        QCOMPARE(UserDefaults::lastSoundsUpdateDate(), std::optional<double>(latestModification));
        // Three signals for three handled documents, FOREST, RAIN and CHOIR. They may be delivered
        // after the future has finished, hence the retrying comparison.
        QTRY_COMPARE(published.count(), 3);
        QVERIFY(m_manager->didCreateOrUpdatedSounds());
        QCOMPARE(errorLines(), 0);
        QVERIFY(!viewContext()->hasChanges());

        QVERIFY(!soundWithId(QStringLiteral("WITHDRAWN")));
        QVERIFY(!QFileInfo::exists(DataLocations::libraryDirectory() + QStringLiteral("/sounds/WITHDRAWN")));
        // A document without a date does not satisfy the query's comparison, so it is never
        // fetched.
        QVERIFY(!soundWithId(QStringLiteral("UNDATED")));
        // FOREST and KEEP from before, RAIN and CHOIR new.
        QCOMPARE(soundCount(), 4);

        Sound *rain = soundWithId(QStringLiteral("RAIN"));
        QVERIFY(rain);
        QCOMPARE(rain->name(), std::optional<QString>(QStringLiteral("Night Rain")));
        QCOMPARE(rain->type(), std::optional<QString>(QStringLiteral("sound")));
        QCOMPARE(rain->safeCategories(), (QStringList{"weather", "water"}));
        QCOMPARE(rain->safeTags(), (QStringList{"popular", "new"}));
        QCOMPARE(rain->creationDateInSeconds(), 1730000000.0);
        // The date is a number of seconds with a fraction: 1730000100.5 must arrive as
        // 1730000100500 ms and not lose its half second.
        QCOMPARE(rain->lastModifiedDate()->toMSecsSinceEpoch(), qint64(1730000100500));
        QCOMPARE(rain->localIconFilePath(), std::optional<QString>(QStringLiteral("sounds/RAIN/RAIN.png")));
        // The sync fetches icons alone; a new sound has no audio file yet.
        QVERIFY(!rain->localAudioFilePath());
        QVERIFY(!rain->isFavorite());
        // The path is set during the sync, but the download runs on after it, so the file may
        // appear a little later.
        QTRY_COMPARE(TestFiles::read(rain->localIconFileURL().toLocalFile()), QByteArray("rain icon"));

        // A timestamp is no number: the sound is dated 1970.
        Sound *choir = soundWithId(QStringLiteral("CHOIR"));
        QVERIFY(choir);
        QCOMPARE(choir->creationDateInSeconds(), 0.0);
        QCOMPARE(choir->soundType(), SoundType::music);
        QCOMPARE(choir->safeTags(), QStringList{QStringLiteral("new")});
        QTRY_COMPARE(TestFiles::read(choir->localIconFileURL().toLocalFile()), QByteArray("choir icon"));

        // An update keeps the id, the date, the files and the favourite, and
        // takes the document's defaults: no tags there empties the tags.
        QCOMPARE(forest->name(), std::optional<QString>(QStringLiteral("Forest Renamed")));
        QCOMPARE(forest->soundType(), SoundType::sound);
        QCOMPARE(forest->creationDateInSeconds(), 1696511730.0);
        QVERIFY(forest->isFavorite());
        QCOMPARE(forest->localAudioFilePath(), std::optional<QString>(QStringLiteral("sounds/FOREST/FOREST.mp3")));
        QCOMPARE(forest->safeTags(), QStringList{QStringLiteral("new")});
        QCOMPARE(TestFiles::read(forest->localIconFileURL().toLocalFile()), QByteArray("packaged icon"));
        // One icon each for RAIN and CHOIR. FOREST already had its icon, so nothing was requested
        // for it.
        QCOMPARE(m_server->countRequests(FakeHostedServer::Route::StorageObject), 2);

        // The sound without tags stays without.
        QVERIFY(!soundWithId(QStringLiteral("KEEP"))->tags());

        // It all reached the store file.
        delete m_data;
        // Reopened from disk, and the sounds are looked up again, since those found before belong
        // to the closed store.
        m_data = new DataController;
        QCOMPARE(soundCount(), 4);
        QCOMPARE(soundWithId(QStringLiteral("RAIN"))->safeTags(), (QStringList{"popular", "new"}));
        verifyFilesStayInLibrary();
    }

    void incrementalSyncAfterStoredTime()
    {
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        // Lies between RAIN, dated 1730000100.5, and the documents of CHOIR and FOREST, so just
        // the latter two are to be fetched.
        SettingsStore::standard().setValue(QStringLiteral("lastSoundsUpdateDate"), 1730000150.0);

        QVERIFY(sync());

        QCOMPARE(lastQueryValue(), 1730000150.0);
        QVERIFY(!soundWithId(QStringLiteral("RAIN")));
        QVERIFY(soundWithId(QStringLiteral("CHOIR")));
        QVERIFY(soundWithId(QStringLiteral("FOREST")));
        QCOMPARE(UserDefaults::lastSoundsUpdateDate(), std::optional<double>(latestModification));
    }

    // A document the catalogue changes while a sync runs is dated after that
    // sync's documents but may be long before the device's clock: the next
    // sync fetches it.
    void changeDuringSyncComesWithTheNext()
    {
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        m_server->putFile(QStringLiteral("sounds/LATE/LATE.png"), "late icon");
        // Adds LATE once the first query has been answered: too late for that sync, although its
        // date is just one second past the newest document.
        m_intercepting->beforeQueryResult = [this] {
            m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("doc-late"),
                                  {{QStringLiteral("id"), text(QStringLiteral("LATE"))},
                                   {QStringLiteral("lastModifiedDate"), number(latestModification + 1)}});
        };
        QVERIFY(sync());
        // Cleared so that the second sync runs without interference.
        m_intercepting->beforeQueryResult = {};
        QVERIFY(!soundWithId(QStringLiteral("LATE")));

        QVERIFY(sync());

        // The bound is the newest date received, 1730000300, so LATE at 1730000301 is found. Had
        // the device's clock been stored, its date would lie before the bound and it would be
        // missed.
        QCOMPARE(lastQueryValue(), latestModification);
        QVERIFY(soundWithId(QStringLiteral("LATE")));
        QCOMPARE(UserDefaults::lastSoundsUpdateDate(), std::optional<double>(latestModification + 1));
    }

    // One entry dated in milliseconds and one of the very second of the
    // stored bound: both come, the bound stays within the device's clock,
    // and a later rename and a new sound arrive at the next launch.
    void entryDatedFarAheadHoldsNoLaterChangeBack()
    {
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        // Equal to the date of SAME below: the query must include its bound, or entries written
        // within the same second would be lost.
        SettingsStore::standard().setValue(QStringLiteral("lastSoundsUpdateDate"), latestModification);
        const auto putSound = [this](const QString &id, const QString &name, const QJsonObject &modified) {
            m_server->putFile(QStringLiteral("sounds/%1/%1.png").arg(id), "icon");
            m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("doc-") + id,
                                  {{QStringLiteral("id"), text(id)},
                                   {QStringLiteral("name"), text(name)},
                                   {QStringLiteral("lastModifiedDate"), modified}});
        };
        putSound(QStringLiteral("SAME"), QStringLiteral("Same Second"), number(latestModification));
        // Milliseconds read as seconds lie tens of thousands of years ahead. Stored as the next
        // bound, the value would shut out every properly dated change.
        putSound(QStringLiteral("MILLIS"), QStringLiteral("Milliseconds"),
                 {{QStringLiteral("integerValue"), QStringLiteral("1765000000000")}});

        QVERIFY(sync());

        QVERIFY(soundWithId(QStringLiteral("SAME")));
        QVERIFY(soundWithId(QStringLiteral("MILLIS")));
        // The exact value depends on when the test runs, so it is checked as a range: not moved
        // back, and not ahead of the clock.
        QVERIFY(UserDefaults::lastSoundsUpdateDate().value_or(-1) >= latestModification);
        QVERIFY(UserDefaults::lastSoundsUpdateDate().value_or(-1) <= QDateTime::currentSecsSinceEpoch());
        // The date ahead of the clock is reported once, with its value, while its sound is still
        // taken in.
        QCOMPARE(errorLines(), 1);
        QVERIFY2(m_output.contains(QStringLiteral("1765000000000")), qPrintable(m_output));

        // Changed after that launch, dated by a clock that agrees with the device's.
        const double changed = double(QDateTime::currentSecsSinceEpoch());
        // The stored bound was no later than the clock at the first sync. With an inclusive bound
        // this date matches, even if both fall within one second.
        putSound(QStringLiteral("SAME"), QStringLiteral("Same Second Renamed"), number(changed));
        putSound(QStringLiteral("FRESH"), QStringLiteral("Fresh"), number(changed));

        // The next launch: a new store and manager over the same data root.
        delete m_manager;
        // The manager is already gone here; store and manager are both built anew, so that nothing
        // but the files and settings carries over.
        delete m_data;
        m_data = new DataController;
        m_manager = new FirebaseManager(m_intercepting, m_storage);
        QVERIFY(sync());

        QVERIFY(UserDefaults::lastSoundsUpdateDate().value_or(-1) >= changed);
        QVERIFY(UserDefaults::lastSoundsUpdateDate().value_or(-1) <= QDateTime::currentSecsSinceEpoch());
        // Opened once more, so the checks below read what was written to the store file.
        delete m_data;
        m_data = new DataController;
        QVERIFY(soundWithId(QStringLiteral("SAME")));
        QCOMPARE(soundWithId(QStringLiteral("SAME"))->name(),
                 std::optional<QString>(QStringLiteral("Same Second Renamed")));
        QVERIFY(soundWithId(QStringLiteral("FRESH")));
        QVERIFY(soundWithId(QStringLiteral("MILLIS")));
    }

    // A bound an earlier version stored from such an entry is read as the
    // device's clock: changes come again.
    void storedBoundPastTheClockIsReadAsTheClock()
    {
        // The server holds just one sound, dated now. Compared with this stored number its date
        // would be far too small, and the query would come back empty.
        SettingsStore::standard().setValue(QStringLiteral("lastSoundsUpdateDate"), 1765000000000.0);
        m_server->putFile(QStringLiteral("sounds/FRESH/FRESH.png"), "icon");
        m_server->putDocument(
            QStringLiteral("sounds"), QStringLiteral("doc-fresh"),
            {{QStringLiteral("id"), text(QStringLiteral("FRESH"))},
             {QStringLiteral("lastModifiedDate"), number(double(QDateTime::currentSecsSinceEpoch()))}});

        QVERIFY(sync());

        QVERIFY(soundWithId(QStringLiteral("FRESH")));
        QVERIFY(UserDefaults::lastSoundsUpdateDate().value_or(-1) <= QDateTime::currentSecsSinceEpoch());
    }

    // Nothing changed: no time stored, and still the tags and the view
    // context's own unsaved changes are saved.
    void syncWithoutChanges()
    {
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        // Later than the newest date in the fixture, so the query matches nothing.
        SettingsStore::standard().setValue(QStringLiteral("lastSoundsUpdateDate"), 1900000000.0);
        // Left unsaved on purpose: the sync's final save has to carry this pending sound along.
        storeSound(QStringLiteral("OLD"), {QStringLiteral("NEW"), QStringLiteral("popular")});

        QVERIFY(sync());

        QCOMPARE(UserDefaults::lastSoundsUpdateDate(), std::optional<double>(1900000000.0));
        QVERIFY(!m_manager->didCreateOrUpdatedSounds());
        QVERIFY(!viewContext()->hasChanges());
        // "NEW" has become "new" and moved behind the other tag, although no document touched this
        // sound.
        QCOMPARE(soundWithId(QStringLiteral("OLD"))->safeTags(), (QStringList{"popular", "new"}));
        delete m_data;
        // The sound is found again in a reopened store, so the save reached the disk.
        m_data = new DataController;
        QCOMPARE(soundCount(), 1);
    }

    // Each failing call ends only its own step.
    void failingStep_data()
    {
        // "withdrawn" tells whether the withdrawn sound is gone, "created" whether the query's
        // sounds arrived and a time was stored, "errors" how many error lines appear.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("withdrawn");
        QTest::addColumn<bool>("created");
        QTest::addColumn<int>("errors");
        // The withdrawal list cannot be read, so the sound stays, but the query still runs and
        // creates RAIN.
        QTest::newRow("withdrawal document") << "document" << false << true << 1;
        QTest::newRow("query") << "query" << true << false << 1;
        // With no server configured both calls fail, each with its own error line.
        QTest::newRow("unconfigured") << "unconfigured" << false << false << 2;
    }

    void failingStep()
    {
        QFETCH(QString, failure);
        QFETCH(bool, withdrawn);
        QFETCH(bool, created);
        QFETCH(int, errors);
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        if (failure == QLatin1String("document"))
            m_server->failRoute(FakeHostedServer::Route::GetDocument, 500);
        if (failure == QLatin1String("query"))
            m_server->failRoute(FakeHostedServer::Route::RunQuery, 503);
        if (failure == QLatin1String("unconfigured"))
            HostedServices::setConfiguration(std::nullopt);
        storeSound(QStringLiteral("WITHDRAWN"));
        storeSound(QStringLiteral("OLD"), {QStringLiteral("new"), QStringLiteral("calm")});
        QVERIFY(viewContext()->save());
        QVERIFY(TestFiles::write(DataLocations::libraryDirectory() + QStringLiteral("/sounds/WITHDRAWN/WITHDRAWN.png"),
                                 "icon"));

        QVERIFY(sync());

        QCOMPARE(!soundWithId(QStringLiteral("WITHDRAWN")), withdrawn);
        QCOMPARE(bool(soundWithId(QStringLiteral("RAIN"))), created);
        // A time is stored only in the row whose query succeeded; after a failed one the next sync
        // has to ask for the same range again.
        QCOMPARE(UserDefaults::lastSoundsUpdateDate().has_value(), created);
        // Tags are put in order whichever call failed: "new" goes to the end in each row.
        QCOMPARE(soundWithId(QStringLiteral("OLD"))->safeTags(), (QStringList{"calm", "new"}));
        QVERIFY(!viewContext()->hasChanges());
        QCOMPARE(errorLines(), errors);
    }

    // An id that cannot name a folder never reaches a path; a document
    // without an id is such an id.
    void skipsDocumentsWithUnsafeIds()
    {
        // Path separators, the two dot names and a control character. The null string at the end
        // stands for a document that lacks the field altogether, which the loop below leaves out.
        const QStringList ids{QStringLiteral("../escape"), QStringLiteral("a/b"),     QStringLiteral(".."),
                              QStringLiteral("."),         QStringLiteral("tab\tid"), QString()};
        int index = 0;
        for (const QString &id : ids) {
            QJsonObject fields{{QStringLiteral("lastModifiedDate"), number(100 + index)}};
            if (!id.isNull())
                fields.insert(QStringLiteral("id"), text(id));
            m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("bad-%1").arg(index++), fields);
        }
        m_server->putDocument(
            QStringLiteral("sounds"), QStringLiteral("good"),
            {{QStringLiteral("id"), text(QStringLiteral("GOOD"))}, {QStringLiteral("lastModifiedDate"), number(50)}});
        // The withdrawal list sits in the same collection but has no date, so the query does not
        // return it as a sound. Its entry climbs out of the sounds folder; since a withdrawn
        // sound's folder is deleted, following it would delete something else.
        m_server->putDocument(
            QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs"),
            {{QStringLiteral("deletedSoundsIDs"),
              QJsonObject{{QStringLiteral("arrayValue"),
                           QJsonObject{{QStringLiteral("values"),
                                        QJsonArray{text(QStringLiteral("../../Application Support"))}}}}}}});
        m_server->putFile(QStringLiteral("sounds/GOOD/GOOD.png"), "good");

        QVERIFY(sync());

        QCOMPARE(soundCount(), 1);
        QVERIFY(soundWithId(QStringLiteral("GOOD")));
        // One error line for each of the six skipped documents; the unusable entry in the
        // withdrawal list adds none.
        QCOMPARE(errorLines(), int(ids.size()));
        // The icon downloads run on after the sync: count once the good one is in.
        QTRY_VERIFY(QFileInfo::exists(soundWithId(QStringLiteral("GOOD"))->localIconFileURL().toLocalFile()));
        // GOOD's icon is the sole request, so no address was ever built from a rejected id.
        QCOMPARE(m_server->countRequests(FakeHostedServer::Route::StorageObject), 1);
        QVERIFY(QFileInfo::exists(DataLocations::storeFile()));
        verifyFilesStayInLibrary();
    }

    // A text no catalogue needs (a name of megabytes) leaves its document
    // out, as an unsafe id does: no screen ever meets it.
    void skipsDocumentsWithTextsPastTheBound()
    {
        // Wraps strings in the nested form that list fields have in a document: an array value
        // holding typed values.
        const auto texts = [](const QStringList &values) {
            QJsonArray array;
            for (const QString &value : values)
                array.append(text(value));
            return QJsonObject{{QStringLiteral("arrayValue"), QJsonObject{{QStringLiteral("values"), array}}}};
        };
        // The longest text still accepted; the damaged documents below use 5000 characters.
        const QString longest(4096, u'n');
        // Four ways past the bounds: a name that is huge, a name slightly too long, one overlong
        // tag beside a good one, and 101 list entries.
        const QList<std::pair<QString, QJsonValue>> damaged{
            {QStringLiteral("name"), text(QString(10'000'000, u'n'))},
            {QStringLiteral("name"), text(QString(5000, u'n'))},
            {QStringLiteral("tags"), texts({QStringLiteral("calm"), QString(5000, u't')})},
            {QStringLiteral("categories"), texts(QStringList(101, QStringLiteral("nature")))},
        };
        int index = 0;
        for (const auto &[field, value] : damaged) {
            const QString id = QStringLiteral("BAD%1").arg(index);
            m_server->putDocument(QStringLiteral("sounds"), id,
                                  {{QStringLiteral("id"), text(id)},
                                   {field, value},
                                   {QStringLiteral("lastModifiedDate"), number(100 + index)}});
            ++index;
        }
        // Sits exactly on both bounds, with 4096 characters and 100 categories, and must be
        // accepted.
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("good"),
                              {{QStringLiteral("id"), text(QStringLiteral("GOOD"))},
                               {QStringLiteral("name"), text(longest)},
                               {QStringLiteral("categories"), texts(QStringList(100, QStringLiteral("nature")))},
                               {QStringLiteral("lastModifiedDate"), number(50)}});
        m_server->putFile(QStringLiteral("sounds/GOOD/GOOD.png"), "good");

        QVERIFY(sync());

        QCOMPARE(soundCount(), 1);
        // The name is kept whole; a text is either taken as it is or its document is left out,
        // never shortened.
        QCOMPARE(soundWithId(QStringLiteral("GOOD"))->safeName(), longest);
        // One error for each damaged document.
        QCOMPARE(errorLines(), int(damaged.size()));
    }

    void duplicateNewIdsCreateOneSound()
    {
        // Two documents share an id that the store does not know yet. The second has to find the
        // sound the first one created within the same sync, before it is in the store file.
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("first"),
                              {{QStringLiteral("id"), text(QStringLiteral("TWIN"))},
                               {QStringLiteral("name"), text(QStringLiteral("First"))},
                               {QStringLiteral("lastModifiedDate"), number(10)}});
        m_server->putDocument(QStringLiteral("sounds"), QStringLiteral("second"),
                              {{QStringLiteral("id"), text(QStringLiteral("TWIN"))},
                               {QStringLiteral("name"), text(QStringLiteral("Second"))},
                               {QStringLiteral("lastModifiedDate"), number(20)}});
        m_server->putFile(QStringLiteral("sounds/TWIN/TWIN.png"), "twin");

        QVERIFY(sync());

        Sound *twin = soundWithId(QStringLiteral("TWIN"));
        QVERIFY(twin);
        QCOMPARE(soundCount(), 1);
        // The document with the later date, 20 against 10, has the last word on the name.
        QCOMPARE(twin->safeName(), QStringLiteral("Second"));
        QTRY_COMPARE(TestFiles::read(twin->localIconFileURL().toLocalFile()), QByteArray("twin"));
        // The second document counts as an update of a sound that already has its icon path, so
        // the icon is fetched once.
        QCOMPARE(m_server->countRequests(FakeHostedServer::Route::StorageObject), 1);
    }

    // Qt's drawing hands parts of its work to the global pool and waits for
    // them on the main thread; with one CPU the pool has one thread. A sync,
    // which waits for the main thread at every store step, must never hold it.
    void syncLeavesGlobalPoolFree()
    {
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        // The pool belongs to the whole process, so the limit is lifted again even when a check
        // returns early.
        const auto restore = qScopeGuard([&] {
            pool->waitForDone();
            pool->setMaxThreadCount(threads);
        });

        // Started without the sync helper, because that would process events; here this thread
        // must block while the sync is running.
        QFuture<void> future = m_manager->syncSounds(viewContext());
        QSemaphore drawn;
        pool->start([&drawn] { drawn.release(); });
        // Bounded only so that a deadlock fails instead of hanging the run.
        const bool drewDuringSync = drawn.tryAcquire(1, 30000);
        // Events run again from here, which lets the waiting sync finish.
        QVERIFY(QTest::qWaitFor([&] { return future.isFinished(); }, 30000));

        // Checked after the sync has ended, so that a failure does not leave it running into
        // cleanup.
        QVERIFY(drewDuringSync);
        QVERIFY(soundCount() > 0);
    }

    // Changes that did not reach the view context must come again with the
    // next sync: a failed save stores no time.
    void failedSaveKeepsStoredTime()
    {
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        SettingsStore::standard().setValue(QStringLiteral("lastSoundsUpdateDate"), 1000.0);
        // Destroys the store while the query is under way, so its result arrives for a view
        // context that no longer exists.
        m_intercepting->beforeQueryResult = [this] {
            delete m_data;
            m_data = nullptr;
        };

        QFuture<void> future = m_manager->syncSounds(m_data->container()->viewContext());
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 30000);

        // The old time stands, so the next sync asks for the same documents again.
        QCOMPARE(UserDefaults::lastSoundsUpdateDate(), std::optional<double>(1000.0));
        QVERIFY(errorLines() >= 1);
        // A reopened store shows that nothing was half written, and gives cleanup a store to
        // delete again.
        m_data = new DataController;
        QCOMPARE(soundCount(), 0);
    }

    // The time moves on only once the changes are in the store file.
    void failedFinalSaveKeepsStoredTime()
    {
        QVERIFY(m_server->loadFixture(QStringLiteral(LUNAVENDREL_TEST_FIXTURES_DIR "/hosted/catalogue.json")));
        SettingsStore::standard().setValue(QStringLiteral("lastSoundsUpdateDate"), 1000.0);
        {
            // The store file refuses new sounds: only the view context's save writes there.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refusing"));
            // A second connection to the store file, in a scope of its own: Qt wants no
            // QSqlDatabase object left in use when the connection is removed below.
            database.setDatabaseName(DataLocations::storeFile());
            QVERIFY(database.open());
            // A trigger is part of the database file, so it also acts on the connection the store
            // uses and makes its insert of a sound fail.
            QVERIFY(QSqlQuery(database).exec(QStringLiteral(
                R"(CREATE TRIGGER refuse BEFORE INSERT ON "Sound" BEGIN SELECT RAISE(ABORT, 'refused'); END)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refusing"));

        // The sync still runs to its end; the failed save is reported, not thrown at the caller.
        QVERIFY(sync());

        QTRY_VERIFY(m_manager->didCreateOrUpdatedSounds()); // documents were handled
        QCOMPARE(UserDefaults::lastSoundsUpdateDate(), std::optional<double>(1000.0));
        QMutexLocker locker(&m_outputMutex);
        // The trigger's own message on the console shows that the save failed for this reason and
        // not for another.
        QVERIFY(m_output.contains(QStringLiteral("refused")));
    }

    void downloadFileSucceeds()
    {
        m_server->putFile(QStringLiteral("sounds/RAIN/RAIN.png"), "rain icon");
        QList<QStringList> states;
        connect(m_manager, &FirebaseManager::soundsToRefreshChanged, this,
                [&] { states.append(m_manager->soundsToRefreshList()); });

        // The relative path is returned at once, before the download has begun to deliver; no
        // refresh has been announced by then.
        QCOMPARE(m_manager->downloadFile(QStringLiteral("RAIN"), QStringLiteral("png")),
                 QStringLiteral("sounds/RAIN/RAIN.png"));
        QVERIFY(states.isEmpty());
        QTRY_COMPARE(states.size(), 2);
        // The finished download puts the id on the list and then takes it off again, so two
        // changes are seen. The file is complete by that time.
        QCOMPARE(states, (QList<QStringList>{{QStringLiteral("RAIN")}, {}}));
        QCOMPARE(TestFiles::read(DataLocations::libraryDirectory() + QStringLiteral("/sounds/RAIN/RAIN.png")),
                 QByteArray("rain icon"));
    }

    // A failed download leaves nothing at the sound's path and tells no one
    // but the console.
    void downloadFileFails_data()
    {
        QTest::addColumn<bool>("drop");
        // Nothing is stored on the server for this row, so the request itself fails.
        QTest::newRow("missing object") << false;
        QTest::newRow("connection drops half-way") << true;
    }

    void downloadFileFails()
    {
        QFETCH(bool, drop);
        if (drop) {
            // Large enough that part of the content can arrive before the connection breaks.
            m_server->putFile(QStringLiteral("sounds/X/X.mp3"), QByteArray(200000, 'a'));
            m_server->dropHalfway(QStringLiteral("sounds/X/X.mp3"));
        }
        QSignalSpy refreshed(m_manager, &FirebaseManager::soundsToRefreshChanged);

        // The caller gets the path even though the download is going to fail, so a path alone does
        // not mean that the file exists.
        QCOMPARE(m_manager->downloadFile(QStringLiteral("X"), QStringLiteral("mp3")), QStringLiteral("sounds/X/X.mp3"));
        QTRY_COMPARE(errorLines(), 1);
        // Lets events already queued run, so that a refresh signal sent along with the error would
        // still be counted.
        QTest::qWait(0);
        QCOMPARE(refreshed.count(), 0);
        const QString folder = DataLocations::libraryDirectory() + QStringLiteral("/sounds/X");
        // Hidden files are listed as well, so a partial download kept under a dotted name would
        // fail the test.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void twoDownloadsOfOneSound()
    {
        const QByteArray icon(150000, 'i');
        m_server->putFile(QStringLiteral("sounds/Y/Y.png"), icon);
        QSignalSpy refreshed(m_manager, &FirebaseManager::soundsToRefreshChanged);

        m_manager->downloadFile(QStringLiteral("Y"), QStringLiteral("png"));
        // No events run between the two calls, so both downloads of the same file are under way
        // together.
        m_manager->downloadFile(QStringLiteral("Y"), QStringLiteral("png"));

        // Two changes for each download, on the list and off again.
        QTRY_COMPARE(refreshed.count(), 4);
        QCOMPARE(errorLines(), 0);
        // Either download may finish last, but the file must hold one complete icon and no mixture
        // of both.
        QCOMPARE(TestFiles::read(DataLocations::libraryDirectory() + QStringLiteral("/sounds/Y/Y.png")), icon);
        // Nothing is left beside the icon, so both downloads have cleared away what they wrote in
        // between.
        QCOMPARE(
            QDir(DataLocations::libraryDirectory() + QStringLiteral("/sounds/Y")).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Y.png")});
    }
};

// Runs with an event loop but without a window system: the network clients and the queued store
// steps need the former.
QTEST_GUILESS_MAIN(TestFirebaseManager)
#include "tst_firebasemanager.moc"
