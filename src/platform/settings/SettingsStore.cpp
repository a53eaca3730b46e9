#include "platform/settings/SettingsStore.h"

#include "platform/LogCategories.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/files/DataRootFiles.h"
#include "platform/files/WholeFileWriter.h"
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
    std::optional<QString> failure;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_hasUnwrittenValues)
            return;
        failure = writeToDisk();
    }
    if (failure)
        emit writeFailed(*failure);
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
    std::optional<QString> failure;
    {
        QMutexLocker locker(&m_mutex);
        // Round-trip through JSON so the value in memory has the type that a
        // later launch reads back from the file.
        m_values.insert(key, QJsonValue::fromVariant(value).toVariant());
        failure = writeToDisk();
    }
    emit valueChanged(key);
    if (failure)
        emit writeFailed(*failure);
}

void SettingsStore::remove(const QString &key)
{
    std::optional<QString> failure;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_values.remove(key))
            return;
        failure = writeToDisk();
    }
    emit valueChanged(key);
    if (failure)
        emit writeFailed(*failure);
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

std::optional<QString> SettingsStore::writeToDisk()
{
    if (!m_isPersistent)
        return std::nullopt;
    QString error;
    m_hasUnwrittenValues = !writeWholeFile(
        m_filePath, QJsonDocument(QJsonObject::fromVariantMap(m_values)).toJson(QJsonDocument::Indented), &error);
    if (m_hasUnwrittenValues)
        return error;
    return std::nullopt;
}
