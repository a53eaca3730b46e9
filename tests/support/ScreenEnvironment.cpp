/*
 * Builds the services a screen needs under test, registers them where screens look them up, and
 * lets a test arrange input and read back results. The constructor first points the hosted
 * services at the in-process server, then makes the clients, the manager and the engine, and last
 * hands them to the environment singletons. The destructor withdraws from those singletons only
 * what is still its own, then destroys users before what they use. In between, test calls go to
 * the fixture, the server, the recorders or the store file.
 */
#include "ScreenEnvironment.h"

#include "Mp3Fixture.h"

#include "components/TabEnvironment.h"
#include "engine/EngineEnvironment.h"
#include "library/LibraryEnvironment.h"
#include "platform/files/DataLocations.h"
#include "platform/files/QueuedFileWrites.h"
#include "platform/hosted/ServicesConfiguration.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/store/StoreEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJSEngine>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTest>

namespace {

// The store owns its records; QML only borrows them.
template<class Record>
Record *borrowed(Record *record)
{
    // An object returned to QML without a parent would otherwise come under the JavaScript engine,
    // whose garbage collector could delete a record the context still holds.
    QJSEngine::setObjectOwnership(record, QJSEngine::CppOwnership);
    return record;
}

// Tests compare with these names, so a new feedback value needs a case here, or it is listed as an
// empty string.
QString hapticName(Haptics::Feedback feedback)
{
    switch (feedback) {
    case Haptics::Feedback::ImpactLight:
        return QStringLiteral("light");
    case Haptics::Feedback::ImpactMedium:
        return QStringLiteral("medium");
    case Haptics::Feedback::ImpactHeavy:
        return QStringLiteral("heavy");
    case Haptics::Feedback::NotificationSuccess:
        return QStringLiteral("success");
    case Haptics::Feedback::NotificationWarning:
        return QStringLiteral("warning");
    case Haptics::Feedback::NotificationError:
        return QStringLiteral("error");
    }
    return {};
}

} // namespace

ScreenEnvironment::ScreenEnvironment(QObject *parent)
    : QObject(parent)
    , m_fixture(std::make_unique<EngineFixture>())
    , m_haptics(std::make_unique<HapticsRecorder>())
{
    HostedServices::setConfiguration(m_server.configuration());
    m_database = std::make_unique<RestDocumentDatabase>();
    m_storage = std::make_unique<RestFileStorage>();
    m_firebaseManager = std::make_unique<FirebaseManager>(m_database.get(), m_storage.get());
    MixerEngine::Dependencies dependencies;
    // Read through this object at each call, so setNow also moves the clock of an engine already
    // made.
    dependencies.now = [this] { return now(); };
    dependencies.fileStorage = m_storage.get();
    m_engine = m_fixture->makeEngine(std::move(dependencies));
    // The screens made from now on reach this environment's services.
    StoreEnvironment::instance()->setManagedObjectContext(m_fixture->context());
    EngineEnvironment::instance()->setMixerEngine(m_engine.get());
    LibraryEnvironment::instance()->setFirebaseManager(m_firebaseManager.get());
    TabEnvironment::instance()->setTabBarController(&m_tabBarController);
}

ScreenEnvironment::~ScreenEnvironment()
{
    // A later environment keeps its own services.
    if (StoreEnvironment::instance()->managedObjectContext() == m_fixture->context())
        StoreEnvironment::instance()->setManagedObjectContext(nullptr);
    if (EngineEnvironment::instance()->mixerEngine() == m_engine.get())
        EngineEnvironment::instance()->setMixerEngine(nullptr);
    if (LibraryEnvironment::instance()->firebaseManager() == m_firebaseManager.get())
        LibraryEnvironment::instance()->setFirebaseManager(nullptr);
    if (TabEnvironment::instance()->tabBarController() == &m_tabBarController)
        TabEnvironment::instance()->setTabBarController(nullptr);
    // The engine and the manager were given raw pointers to the storage and the database, so they
    // go first; the configuration is withdrawn after the last client.
    m_engine.reset();
    m_firebaseManager.reset();
    m_storage.reset();
    m_database.reset();
    HostedServices::setConfiguration(std::nullopt);
}

ObjectContext *ScreenEnvironment::managedObjectContext() const
{
    return m_fixture->context();
}

QString ScreenEnvironment::dataRoot() const
{
    return m_fixture->dataRoot();
}

// An invalid date means no fixed time, so setting one gives the running clock back. nowChanged
// tells of a new setting, not of real time passing.
QDateTime ScreenEnvironment::now() const
{
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

void ScreenEnvironment::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit nowChanged();
}

Sound *ScreenEnvironment::addSound(const QString &id, const QString &type)
{
    return borrowed(m_fixture->addSound(id, type, m_addedSounds++));
}

Sound *ScreenEnvironment::addSoundWithoutFile(const QString &id, const QString &type)
{
    return borrowed(m_fixture->addSoundWithoutFile(id, type));
}

SleepTimer *ScreenEnvironment::addTimer(const QString &name, int minutesAgo, const QString &type)
{
    auto *timer = m_fixture->context()->insertNew<SleepTimer>();
    timer->setId(QStringLiteral("timer-%1").arg(++m_addedTimers));
    // An empty name leaves the field unset instead of storing an empty string.
    if (!name.isEmpty())
        timer->setName(name);
    timer->setTimerType(type);
    timer->setDurationInSeconds(600);
    timer->setFadeOutDurationInSeconds(60);
    // Counted back from a fixed time, not from now(): 90 minutes ago gives 19:30 UTC, and a larger
    // number makes an older timer.
    timer->setCreationDate(QDateTime(QDate(2024, 5, 1), QTime(21, 0), Qt::UTC).addSecs(-60 * minutesAgo));
    return borrowed(timer);
}

void ScreenEnvironment::putHostedFile(const QString &objectPath, const QString &body)
{
    m_server.putFile(objectPath, body.toUtf8());
}

void ScreenEnvironment::putHostedAudio(const QString &id)
{
    QTemporaryFile file;
    if (!file.open())
        return;
    const Mp3Fixture::Options options;
    Mp3Fixture::write(file.fileName(), Mp3Fixture::sine(2000, 330, 0.3f, options), options);
    // The handle has not been read yet, so readAll starts at the first byte. The id "rain" is
    // hosted at "sounds/rain/rain.mp3".
    m_server.putFile(QStringLiteral("sounds/%1/%1.mp3").arg(id), file.readAll());
}

namespace {

QByteArray pngImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void ScreenEnvironment::putHostedImage(const QString &objectPath, int width, int height)
{
    m_server.putFile(objectPath, pngImage(width, height));
}

bool ScreenEnvironment::writeImage(const QUrl &fileURL, int width, int height) const
{
    QFile file(fileURL.toLocalFile());
    // Each step runs only if the one before it succeeded. An image of size zero cannot be encoded,
    // so no bytes are written and the result is false, though an empty file is left behind.
    return QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly)
        && file.write(pngImage(width, height)) > 0;
}

void ScreenEnvironment::holdHostedFile(const QString &objectPath)
{
    m_server.holdFile(objectPath);
}

void ScreenEnvironment::releaseHostedFiles()
{
    m_server.releaseHeldFiles();
}

void ScreenEnvironment::putHostedDocument(const QString &documentId, const QVariantMap &fields)
{
    m_server.putDocument(QStringLiteral("sounds"), documentId, QJsonObject::fromVariantMap(fields));
}

float ScreenEnvironment::nodeVolume(const Sound *sound) const
{
    const AudioPlayerNode *node = m_engine->node(sound);
    // -1 tells a sound without a node from one whose node is silent at 0.
    return node ? node->volume() : -1.0f;
}

bool ScreenEnvironment::fileExists(const QUrl &fileURL) const
{
    // A folder does not count, nor does a URL that is not a local file, whose path comes out
    // empty.
    return QFileInfo(fileURL.toLocalFile()).isFile();
}

bool ScreenEnvironment::removeFile(const QUrl &fileURL) const
{
    return QFile::remove(fileURL.toLocalFile());
}

QVariantList ScreenEnvironment::trackedEvents() const
{
    QVariantList events;
    for (const AnalyticsRecorder::Event &event : m_analytics.events()) {
        QVariantMap item{{QStringLiteral("event"), event.name}};
        // Without properties the key is left out, so QML reads undefined and can tell that from an
        // empty map.
        if (event.properties)
            item.insert(QStringLiteral("properties"), *event.properties);
        events.append(item);
    }
    return events;
}

void ScreenEnvironment::setDiskFull(bool isFull)
{
    if (isFull) {
        // When already set, emplace destroys the old guard first, so the new one saves the real
        // limit and not 0.
        m_fullDisk.emplace();
        return;
    }
    // The writes queued while the disk was full meet it.
    waitForQueuedFileWrites(queuedFileWriteLimit);
    m_fullDisk.reset();
}

QStringList ScreenEnvironment::storedNames(const QString &entityName) const
{
    QStringList names;
    {
        // A connection of its own sees only what has been saved, not changes still held in a
        // context.
        QSqlDatabase store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("storedNames"));
        store.setDatabaseName(DataLocations::storeFile());
        store.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(store);
        // A failed open or query gives the same empty list as a table without rows.
        if (store.open() && query.exec(QStringLiteral("SELECT name FROM \"%1\" ORDER BY name").arg(entityName))) {
            while (query.next())
                names.append(query.value(0).toString());
        }
    }
    // The block has ended the query and the handle by now, which removing a connection requires.
    QSqlDatabase::removeDatabase(QStringLiteral("storedNames"));
    return names;
}

QStringList ScreenEnvironment::haptics() const
{
    QStringList names;
    for (Haptics::Feedback feedback : m_haptics->feedback())
        names.append(hapticName(feedback));
    return names;
}

void ScreenEnvironment::clearRecords()
{
    m_analytics.clear();
    // Recorders nest: the old one goes before the new one is made.
    m_haptics.reset();
    m_haptics = std::make_unique<HapticsRecorder>();
}

void ScreenEnvironment::setNotificationAuthorizationStatus(int status)
{
    // The number is cast unchecked, so it must be a value of the enum.
    NotificationCenter::current().setAuthorizationStatus(AuthorizationStatus(status));
}

void ScreenEnvironment::removeAllPendingNotificationRequests()
{
    NotificationCenter::current().removeAllPendingNotificationRequests();
}

QVariantList ScreenEnvironment::pendingNotificationRequests() const
{
    // A late answer finds the receiver gone and is dropped.
    QObject receiver;
    std::optional<QList<NotificationRequest>> pending;
    NotificationCenter::current().getPendingNotificationRequests(
        &receiver, [&pending](const QList<NotificationRequest> &requests) { pending = requests; });
    // Waiting runs the event loop, so other queued work can run inside this call. No answer in
    // time gives an empty list, the same as no pending requests.
    if (!QTest::qWaitFor([&pending] { return pending.has_value(); }))
        return {};
    QVariantList result;
    for (const NotificationRequest &request : *pending) {
        result.append(QVariantMap{
            {"identifier", request.identifier},
            {"title", request.content.title},
            {"body", request.content.body},
            {"sound", request.content.soundName},
            {"weekday", request.trigger.weekday ? QVariant(*request.trigger.weekday) : QVariant()},
            {"hour", request.trigger.hour},
            {"minute", request.trigger.minute},
            {"second", request.trigger.second},
            {"repeats", request.trigger.repeats},
        });
    }
    return result;
}
