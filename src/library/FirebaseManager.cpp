#include "library/FirebaseManager.h"

#include "library/NewSoundsTagging.h"
#include "library/Sound.h"
#include "library/SoundFiles.h"
#include "platform/console/Console.h"
#include "platform/hosted/DocumentDatabase.h"
#include "platform/hosted/FileStorage.h"
#include "platform/hosted/RestDocumentDatabase.h"
#include "platform/hosted/RestFileStorage.h"
#include "platform/settings/UserDefaults.h"
#include "platform/store/ObjectContext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QHash>
#include <QPointer>
#include <QtConcurrent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <future>
#include <mutex>

namespace {

// No name or tag of a sleep-sound catalogue comes near these; an entry past
// them is damaged or hostile, and a screen would spend its frames on it.
constexpr qsizetype maximumTextLength = 4096;
constexpr qsizetype maximumListLength = 100;

bool hasBoundedTexts(const Document &document)
{
    for (const char *field : {"id", "name", "type"}) {
        if (document.text(QString::fromLatin1(field)).size() > maximumTextLength)
            return false;
    }
    for (const char *field : {"categories", "tags"}) {
        const QStringList texts = document.textList(QString::fromLatin1(field));
        if (texts.size() > maximumListLength || std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) {
                return text.size() > maximumTextLength;
            }))
            return false;
    }
    return true;
}

// Clocks differ by seconds; a date further ahead of this device's is wrong.
constexpr double aheadOfTheClockMargin = 86'400;

const QString collection = QStringLiteral("sounds");
const QString withdrawalDocument = QStringLiteral("deletedSoundsIDs");

// A catalogue number of seconds as an instant. A value no date can hold
// (not finite, or beyond the year 200000) reads as 0 like any unreadable field.
QDateTime instant(double seconds)
{
    if (!std::isfinite(seconds) || std::abs(seconds) > 6.3e12)
        seconds = 0;
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
}

// Runs a database call from the sync's thread and waits for its completion,
// which arrives on the client's thread; none when the sync stops first. The
// completion may come after that, so it holds its own share of the promise.
template<class Result, class Call>
std::optional<Result> await(const std::atomic<bool> &stopping, Call call)
{
    auto promise = std::make_shared<std::promise<Result>>();
    auto future = promise->get_future();
    call([promise](Result result) { promise->set_value(std::move(result)); });
    // Looked at a few times a second: a stopping app waits no longer than that.
    while (future.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (stopping)
            return std::nullopt;
    }
    return future.get();
}

using FetchResult = std::pair<std::optional<Document>, QString>;
using QueryResult = std::pair<std::optional<QList<Document>>, QString>;

std::optional<FetchResult> fetchDocument(DocumentDatabase &database, const QString &id,
                                         const std::atomic<bool> &stopping)
{
    return await<FetchResult>(stopping, [&](auto deliver) {
        database.getDocument(collection, id, [deliver](std::optional<Document> document, const QString &error) {
            deliver({std::move(document), error});
        });
    });
}

std::optional<QueryResult> queryChangedSounds(DocumentDatabase &database, double after,
                                              const std::atomic<bool> &stopping)
{
    return await<QueryResult>(stopping, [&](auto deliver) {
        database.queryAtLeast(collection, QStringLiteral("lastModifiedDate"), after,
                              [deliver](std::optional<QList<Document>> documents, const QString &error) {
                                  deliver({std::move(documents), error});
                              });
    });
}

QList<Sound *> fetchSounds(ObjectContext &context, bool *ok)
{
    QString error;
    QList<Sound *> sounds = context.fetch<Sound>(Sound::fetchRequest(), &error);
    *ok = error.isEmpty();
    if (!*ok)
        Console::printError(error);
    return sounds;
}

void saveOrReport(ObjectContext &context, bool *saved = nullptr)
{
    QString error;
    const bool ok = context.save(&error);
    if (!ok)
        Console::printError(error);
    if (saved)
        *saved = ok;
}

} // namespace

// The sync's icon downloads under way. The sync's thread waits for room; the
// end of each download, on the main thread, makes room. Shared with the
// downloads' completions, which may come after the manager has gone.
class FirebaseManager::DownloadWindow
{
public:
    // Waits for room and takes it; false, without waiting on, once stopping.
    bool enter(const std::atomic<bool> &stopping)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_running < maximumSyncDownloads || stopping; });
        if (stopping)
            return false;
        ++m_running;
        return true;
    }

    void leave()
    {
        {
            const std::lock_guard lock(m_mutex);
            --m_running;
        }
        m_changed.notify_all();
    }

    // For a change of the stopping flag.
    void wake()
    {
        {
            const std::lock_guard lock(m_mutex);
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_running = 0;
};

FirebaseManager::FirebaseManager(QObject *parent)
    : FirebaseManager(RestDocumentDatabase::defaultInstance(), RestFileStorage::defaultInstance(), parent)
{
}

FirebaseManager::FirebaseManager(DocumentDatabase *database, FileStorage *storage, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_storage(storage)
    , m_downloads(std::make_shared<DownloadWindow>())
{
    m_syncThread.setMaxThreadCount(1);
    // The sync's steps need the main thread: it must end before the app does.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &FirebaseManager::waitForSync);
}

FirebaseManager::~FirebaseManager()
{
    waitForSync();
}

void FirebaseManager::waitForSync()
{
    if (m_sync.isFinished())
        return;
    m_stopping = true;
    m_downloads->wake();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(m_sync);
    if (!watcher.isFinished())
        loop.exec();
}

QFuture<void> FirebaseManager::syncSounds(ObjectContext *viewContext)
{
    std::shared_ptr<ObjectContext> child = viewContext->newChildContext();
    m_stopping = false;
    m_sync = QtConcurrent::run(&m_syncThread,
                               [this, view = QPointer<ObjectContext>(viewContext), child] { runSync(view, child); });
    return m_sync;
}

void FirebaseManager::runSync(const QPointer<ObjectContext> &viewContext, const std::shared_ptr<ObjectContext> &child)
{
    removeDeletedSounds(*child);
    const std::optional<double> latestHandled = fetchNewAndUpdatedSounds(viewContext, *child);
    if (isStopping())
        return;
    markNewSounds(*child);
    // The store goes away only with the app; a sync that outlives it saves nothing.
    if (!viewContext) {
        Console::printError(QStringLiteral("The store closed before the catalogue sync could save it."));
        return;
    }
    bool saved = false;
    viewContext->performAndWait([viewContext, &saved] { saveOrReport(*viewContext, &saved); });
    // The bound moves on only once the changes are in the store file: else the
    // next sync would never fetch them again.
    if (latestHandled && saved)
        UserDefaults::lastSoundsUpdateDate.set(*latestHandled);
}

void FirebaseManager::removeDeletedSounds(ObjectContext &child)
{
    QList<Sound *> sounds;
    child.performAndWait([&] {
        bool ok = false;
        sounds = fetchSounds(child, &ok);
    });

    const std::optional<FetchResult> fetched = fetchDocument(*m_database, withdrawalDocument, m_stopping);
    if (!fetched)
        return;
    const auto &[document, error] = *fetched;
    if (!document) {
        Console::printError(error);
        return;
    }
    const QStringList withdrawnIds = document->textList(withdrawalDocument);

    child.performAndWait([&] {
        for (Sound *sound : std::as_const(sounds)) {
            const QString id = sound->safeID();
            if (!withdrawnIds.contains(id))
                continue;
            removeSoundFiles(id);
            child.deleteObject(sound);
        }
        saveOrReport(child);
    });
}

std::optional<double> FirebaseManager::fetchNewAndUpdatedSounds(const QPointer<ObjectContext> &viewContext,
                                                                ObjectContext &child)
{
    QList<Sound *> sounds;
    bool fetched = false;
    child.performAndWait([&] { sounds = fetchSounds(child, &fetched); });
    if (!fetched)
        return std::nullopt;

    // The catalogue's own time, never the device's: a document changed while
    // this sync runs, or a device clock ahead of the catalogue's, would else
    // fall below the next bound and be lost. Yet never past the device's
    // clock: one document dated far ahead (in milliseconds, say) would hold
    // every later change back for good. The query takes the bound itself, so
    // a document of the same second as the last one handled still comes; one
    // handled twice is written with the same values.
    const double clock = std::floor(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
    const double bound = std::min(UserDefaults::lastSoundsUpdateDate().value_or(0), clock);
    std::optional<QueryResult> queried = queryChangedSounds(*m_database, bound, m_stopping);
    if (!queried)
        return std::nullopt;
    auto &[documents, error] = *queried;
    if (!documents) {
        Console::printError(error);
        return std::nullopt;
    }

    QHash<QString, Sound *> storedById; // the first stored sound of each id
    QHash<QString, Sound *> createdById;
    child.performAndWait([&] {
        for (Sound *sound : std::as_const(sounds))
            if (!storedById.contains(sound->safeID()))
                storedById.insert(sound->safeID(), sound);
    });
    sounds.clear();

    std::optional<double> latest;
    for (qsizetype start = 0; start < documents->size(); start += syncBatchSize) {
        bool saved = false;
        child.performAndWait([&] {
            const qsizetype end = std::min(documents->size(), start + syncBatchSize);
            for (qsizetype i = start; i < end && !isStopping(); ++i) {
                const Document &document = documents->at(i);
                if (!hasBoundedTexts(document)) {
                    Console::printError(QStringLiteral("A catalogue entry with a text longer than %1 characters, or "
                                                       "more than %2 categories or tags, is left out.")
                                            .arg(maximumTextLength)
                                            .arg(maximumListLength));
                    continue;
                }
                const QString id = document.text(QStringLiteral("id"));
                // A later document with an id created earlier in this pass
                // updates that sound: there is at most one sound per id.
                if (Sound *stored = storedById.value(id)) {
                    updateSound(*stored, document);
                } else if (Sound *created = createdById.value(id)) {
                    updateSound(*created, document);
                } else if (Sound *made = createSound(child, document)) {
                    createdById.insert(id, made);
                } else {
                    continue;
                }
                const double modified = document.number(QStringLiteral("lastModifiedDate"));
                if (modified > clock + aheadOfTheClockMargin)
                    Console::printError(QStringLiteral("A catalogue entry is dated %1, after this device's clock; it "
                                                       "is taken, and the next sync starts from the clock.")
                                            .arg(modified, 0, 'f', 0));
                latest = std::min(std::max(latest.value_or(bound), modified), clock);
                publishHandledDocument();
            }
            // A stopped sync leaves its last batch unsaved, and ends at once.
            if (!isStopping())
                saveOrReport(child, &saved);
        });
        // Changes that did not reach the store must be fetched again by the
        // next sync, so a failed save leaves the stored bound as it was.
        if (!saved || !viewContext)
            return std::nullopt;
        viewContext->performAndWait([viewContext, &saved] { saveOrReport(*viewContext, &saved); });
        if (!saved)
            return std::nullopt;
        // What is saved is no longer held here: the store has it.
        for (qsizetype i = start; i < std::min(documents->size(), start + syncBatchSize); ++i)
            (*documents)[i] = Document();
    }
    return latest;
}

void FirebaseManager::markNewSounds(ObjectContext &child)
{
    QList<Sound *> sounds;
    child.performAndWait([&] {
        bool ok = false;
        sounds = fetchSounds(child, &ok);
    });
    if (sounds.isEmpty())
        return;
    child.performAndWait([&] {
        tagNewestSounds(sounds);
        saveOrReport(child);
    });
}

Sound *FirebaseManager::createSound(ObjectContext &child, const Document &document)
{
    const QString id = document.text(QStringLiteral("id"));
    if (!m_downloads->enter(m_stopping))
        return nullptr;
    const QString iconPath
        = startDownload(id, SoundFiles::iconExtension.toString(), [downloads = m_downloads] { downloads->leave(); });
    // A sound is made only for an id that can name its folder and files.
    if (iconPath.isEmpty()) {
        m_downloads->leave();
        return nullptr;
    }
    auto *sound = child.insertNew<Sound>();
    sound->setCreationDate(instant(document.number(QStringLiteral("creationDate"))));
    sound->setId(id);
    updateSound(*sound, document);
    sound->setLocalIconFilePath(iconPath);
    return sound;
}

void FirebaseManager::updateSound(Sound &sound, const Document &document)
{
    sound.setName(document.text(QStringLiteral("name")));
    sound.setType(document.text(QStringLiteral("type")));
    sound.setCategories(document.textList(QStringLiteral("categories")));
    sound.setTags(document.textList(QStringLiteral("tags")));
    sound.setLastModifiedDate(instant(document.number(QStringLiteral("lastModifiedDate"))));
}

void FirebaseManager::publishHandledDocument()
{
    // Every handled document publishes, so the tiles redraw; documents handled
    // before the main thread gets to it share one publication, so that a
    // large catalogue does not flood the main thread with redraws.
    if (m_publishQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_publishQueued = false;
            m_didCreateOrUpdatedSounds = true;
            emit didCreateOrUpdatedSoundsChanged();
        },
        Qt::QueuedConnection);
}

QString FirebaseManager::downloadFile(const QString &id, const QString &extension)
{
    return startDownload(id, extension, {});
}

QString FirebaseManager::startDownload(const QString &id, const QString &extension, std::function<void()> ended)
{
    const std::optional<QString> relativePath = SoundFiles::relativeFilePath(id, extension);
    if (!relativePath) {
        Console::printError(QStringLiteral("No file is downloaded for a sound whose id cannot name a folder."));
        return {};
    }
    QPointer<FirebaseManager> manager(this);
    m_storage->write(*relativePath, SoundFiles::fullPath(*relativePath), [manager, id, ended](const QString &error) {
        if (ended)
            ended();
        if (!error.isEmpty()) {
            Console::printError(error);
            return;
        }
        if (manager)
            QMetaObject::invokeMethod(
                manager, [manager, id] { manager->refreshSound(id); }, Qt::QueuedConnection);
    });
    return *relativePath;
}

void FirebaseManager::refreshSound(const QString &id)
{
    m_soundsToRefresh.insert(id);
    emit soundsToRefreshChanged();
    m_soundsToRefresh.remove(id);
    emit soundsToRefreshChanged();
}
