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
#include <cmath>
#include <future>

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
// which arrives on the client's thread.
std::pair<std::optional<Document>, QString> fetchDocument(DocumentDatabase &database, const QString &id)
{
    std::promise<std::pair<std::optional<Document>, QString>> promise;
    auto future = promise.get_future();
    database.getDocument(collection, id, [&promise](std::optional<Document> document, const QString &error) {
        promise.set_value({std::move(document), error});
    });
    return future.get();
}

std::pair<std::optional<QList<Document>>, QString> queryChangedSounds(DocumentDatabase &database, double after)
{
    std::promise<std::pair<std::optional<QList<Document>>, QString>> promise;
    auto future = promise.get_future();
    database.queryAtLeast(collection, QStringLiteral("lastModifiedDate"), after,
                          [&promise](std::optional<QList<Document>> documents, const QString &error) {
                              promise.set_value({std::move(documents), error});
                          });
    return future.get();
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

FirebaseManager::FirebaseManager(QObject *parent)
    : FirebaseManager(RestDocumentDatabase::defaultInstance(), RestFileStorage::defaultInstance(), parent)
{
}

FirebaseManager::FirebaseManager(DocumentDatabase *database, FileStorage *storage, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_storage(storage)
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
    m_sync = QtConcurrent::run(&m_syncThread,
                               [this, view = QPointer<ObjectContext>(viewContext), child] { runSync(view, child); });
    return m_sync;
}

void FirebaseManager::runSync(const QPointer<ObjectContext> &viewContext, const std::shared_ptr<ObjectContext> &child)
{
    removeDeletedSounds(*child);
    const std::optional<double> latestHandled = fetchNewAndUpdatedSounds(*child);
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

    const auto [document, error] = fetchDocument(*m_database, withdrawalDocument);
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

std::optional<double> FirebaseManager::fetchNewAndUpdatedSounds(ObjectContext &child)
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
    const auto [documents, error] = queryChangedSounds(*m_database, bound);
    if (!documents) {
        Console::printError(error);
        return std::nullopt;
    }

    std::optional<double> latest;
    bool saved = false;
    child.performAndWait([&] {
        QHash<QString, Sound *> storedById; // the first stored sound of each id
        for (Sound *sound : std::as_const(sounds))
            if (!storedById.contains(sound->safeID()))
                storedById.insert(sound->safeID(), sound);
        QHash<QString, Sound *> createdById;
        for (const Document &document : *documents) {
            if (!hasBoundedTexts(document)) {
                Console::printError(QStringLiteral("A catalogue entry with a text longer than %1 characters, or more "
                                                   "than %2 categories or tags, is left out.")
                                        .arg(maximumTextLength)
                                        .arg(maximumListLength));
                continue;
            }
            const QString id = document.text(QStringLiteral("id"));
            // A later document with an id created earlier in this pass updates
            // that sound: there is at most one sound per id.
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
                Console::printError(QStringLiteral("A catalogue entry is dated %1, after this device's clock; it is "
                                                   "taken, and the next sync starts from the clock.")
                                        .arg(modified, 0, 'f', 0));
            latest = std::min(std::max(latest.value_or(bound), modified), clock);
            publishHandledDocument();
        }
        saveOrReport(child, &saved);
    });
    // Changes that did not reach the view context must be fetched again by
    // the next sync, so a failed save leaves the stored bound as it was.
    return saved ? latest : std::nullopt;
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
    // A sound is made only for an id that can name its folder and files.
    const QString id = document.text(QStringLiteral("id"));
    const QString iconPath = downloadFile(id, SoundFiles::iconExtension.toString());
    if (iconPath.isEmpty())
        return nullptr;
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
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Every handled document publishes, so the tiles redraw each time.
            m_didCreateOrUpdatedSounds = true;
            emit didCreateOrUpdatedSoundsChanged();
        },
        Qt::QueuedConnection);
}

QString FirebaseManager::downloadFile(const QString &id, const QString &extension)
{
    const std::optional<QString> relativePath = SoundFiles::relativeFilePath(id, extension);
    if (!relativePath) {
        Console::printError(QStringLiteral("No file is downloaded for a sound whose id cannot name a folder."));
        return {};
    }
    QPointer<FirebaseManager> manager(this);
    m_storage->write(*relativePath, SoundFiles::fullPath(*relativePath), [manager, id](const QString &error) {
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
