#include "platform/settings/SettingsStore.h"

#include "platform/LogCategories.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/files/QueuedFileWrites.h"
#include "platform/settings/StoredValueRules.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

SettingsStore::SettingsStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    load();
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
        store = new SettingsStore(path);
        // Direct: the relay may have been made on a worker thread that has ended.
        QObject::connect(store, &SettingsStore::valueChanged, &standardChanges(),
                         &StandardSettingsChanges::valueChanged, Qt::DirectConnection);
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
    if (!value.isValid()) {
        remove(key);
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        // Round-trip through JSON so the value in memory has the type that a
        // later launch reads back from the file.
        QVariantMap updated = m_values;
        updated.insert(key, QJsonValue::fromVariant(value).toVariant());
        // A failed write is reported; the value still holds for this run.
        if (m_isPersistent)
            writeToDisk(updated);
        m_values = std::move(updated);
    }
    emit valueChanged(key);
}

void SettingsStore::remove(const QString &key)
{
    {
        QMutexLocker locker(&m_mutex);
        if (!m_values.contains(key))
            return;
        QVariantMap updated = m_values;
        updated.remove(key);
        // A failed write is reported; the value still holds for this run.
        if (m_isPersistent)
            writeToDisk(updated);
        m_values = std::move(updated);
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

void SettingsStore::load()
{
    // A store made anew on the file reads what an earlier one queued.
    waitForQueuedFileWrites(queuedFileWriteLimit);
    QFile file(m_filePath);
    if (!file.exists())
        return;
    QJsonParseError parseError{};
    QJsonDocument document;
    if (file.open(QIODevice::ReadOnly))
        document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!file.isOpen() || parseError.error != QJsonParseError::NoError || !document.isObject()) {
        m_isPersistent = false;
        qCWarning(lcSettings, "The settings file %s cannot be read; it is left as it is.",
                  qUtf8Printable(QFileInfo(m_filePath).fileName()));
        return;
    }
    m_values = document.object().toVariantMap();
}

void SettingsStore::writeToDisk(const QVariantMap &values) const
{
    queueWholeFileWrite(m_filePath, QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Indented));
}
