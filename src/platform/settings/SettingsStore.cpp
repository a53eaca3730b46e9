/*
 * Answers reads from a map in memory and keeps the settings file as its copy. A change updates the
 * map under m_mutex, queues the whole map for writing and emits after the lock is released. The
 * outcome of a write travels back through the shared Link to takeWriteResult() on the store's
 * thread, which records it for writeUnwrittenValues(). standard() keeps one store per path and
 * joins their signals to a single relay.
 */
#include "platform/settings/SettingsStore.h"

#include "platform/LogCategories.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/files/DataRootFiles.h"
#include "platform/files/QueuedFileWrites.h"
#include "platform/settings/StoredValueRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

SettingsStore::SettingsStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    m_link->store = this;
    load();
}

SettingsStore::~SettingsStore()
{
    // Waits for a write callback that has already found the store; one that runs later sees null
    // and posts nothing. Calls already posted are discarded by ~QObject. The callbacks share
    // ownership of the link, so it can outlive the store.
    QMutexLocker locker(&m_link->mutex);
    m_link->store = nullptr;
}

SettingsStore &SettingsStore::standard()
{
    // One store per settings file; stores are never destroyed, so references
    // handed out stay valid when tests move the data root.
    static QMutex mutex;
    static QHash<QString, SettingsStore *> stores;
    const QString path = DataLocations::settingsFile();
    QMutexLocker locker(&mutex);
    SettingsStore *&store = stores[path];
    if (!store) {
        // Made without a parent, since moveToThread() refuses an object that has one.
        store = new SettingsStore(path);
        // Write failures come back through the event loop of the app's thread,
        // whichever thread made the store.
        if (const QCoreApplication *app = QCoreApplication::instance())
            store->moveToThread(app->thread());
        // Direct: the relay may have been made on a worker thread that has ended.
        QObject::connect(store, &SettingsStore::valueChanged, &standardChanges(),
                         &StandardSettingsChanges::valueChanged, Qt::DirectConnection);
        QObject::connect(store, &SettingsStore::writeFailed, &standardChanges(), &StandardSettingsChanges::writeFailed,
                         Qt::DirectConnection);
    }
    return *store;
}

StandardSettingsChanges &SettingsStore::standardChanges()
{
    static auto *changes = new StandardSettingsChanges;
    return *changes;
}

QString SettingsStore::filePath() const
{
    return m_filePath;
}

bool SettingsStore::isPersistent() const
{
    QMutexLocker locker(&m_mutex);
    return m_isPersistent;
}

bool SettingsStore::hasUnwrittenValues() const
{
    QMutexLocker locker(&m_mutex);
    return m_hasUnwrittenValues;
}

void SettingsStore::writeUnwrittenValues()
{
    // Results that the writer has posted are delivered here, so the flag is up to date when
    // tested. This comes before the lock because takeWriteResult() takes m_mutex, which is not
    // recursive. Posted events can only be sent from the receiver's own thread; other threads go
    // by the last result recorded.
    if (QThread::currentThread() == thread()) {
        waitForQueuedFileWrites(queuedFileWriteLimit);
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    QMutexLocker locker(&m_mutex);
    if (m_hasUnwrittenValues)
        writeToDisk();
}

bool SettingsStore::contains(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return m_values.contains(key);
}

QVariant SettingsStore::value(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return m_values.value(key);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    // Inserted like other values, it would leave the key present for contains().
    if (!value.isValid()) {
        remove(key);
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        // Round-trip through JSON so the value in memory has the type that a
        // later launch reads back from the file.
        m_values.insert(key, QJsonValue::fromVariant(value).toVariant());
        writeToDisk();
    }
    // Emitted outside the lock, so a slot may call value() or setValue() without deadlock. It is
    // emitted even when the new value equals the old one.
    emit valueChanged(key);
}

void SettingsStore::remove(const QString &key)
{
    {
        QMutexLocker locker(&m_mutex);
        // Removing an absent key writes nothing and emits nothing.
        if (!m_values.remove(key))
            return;
        writeToDisk();
    }
    emit valueChanged(key);
}

std::optional<bool> SettingsStore::flag(const QString &key) const
{
    return StoredValueRules::flag(value(key));
}

std::optional<double> SettingsStore::float64(const QString &key) const
{
    return StoredValueRules::float64(value(key));
}

std::optional<qint64> SettingsStore::integer(const QString &key) const
{
    return StoredValueRules::integer(value(key));
}

std::optional<QString> SettingsStore::text(const QString &key) const
{
    return StoredValueRules::text(value(key));
}

// Runs in the constructor alone, before another thread can know the store, so it takes no lock.
void SettingsStore::load()
{
    // A store made anew on the file reads what an earlier one queued.
    waitForQueuedFileWrites(queuedFileWriteLimit);
    const QFileInfo info(m_filePath);
    if (!info.exists() && !info.isSymLink())
        return;
    QFile file;
    QJsonParseError parseError{};
    QJsonDocument document;
    if (DataRootFiles::openForReading(file, m_filePath))
        document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!file.isOpen() || parseError.error != QJsonParseError::NoError || !document.isObject()) {
        m_isPersistent = false;
        qCWarning(lcSettings, "The settings file %s cannot be read; it is left as it is.",
                  qUtf8Printable(QFileInfo(m_filePath).fileName()));
        return;
    }
    m_values = document.object().toVariantMap();
}

void SettingsStore::writeToDisk()
{
    // Nothing is queued, so no result arrives and hasUnwrittenValues() stays false.
    if (!m_isPersistent)
        return;
    // The map is turned into bytes here, under the caller's lock, so the queued write is a
    // snapshot that later changes cannot alter. The callback captures the link, not the store,
    // which may be gone by then.
    queueWholeFileWrite(m_filePath,
                        QJsonDocument(QJsonObject::fromVariantMap(m_values)).toJson(QJsonDocument::Indented),
                        [link = m_link](const std::optional<QString> &error) {
                            // Held until the call is posted, so the store cannot be destroyed
                            // between the test and the post.
                            QMutexLocker locker(&link->mutex);
                            if (SettingsStore *store = link->store)
                                QMetaObject::invokeMethod(
                                    store, [store, error] { store->takeWriteResult(error); }, Qt::QueuedConnection);
                        });
}

void SettingsStore::takeWriteResult(const std::optional<QString> &error)
{
    {
        QMutexLocker locker(&m_mutex);
        // Each result overwrites the last: a failed write followed by a good one leaves false,
        // rightly, as the good one held the whole map.
        m_hasUnwrittenValues = error.has_value();
    }
    if (error)
        emit writeFailed(*error);
}
