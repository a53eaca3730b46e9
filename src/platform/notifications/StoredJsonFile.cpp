/*
 * Reads one JSON file and queues its replacement, with m_isWritable carrying the outcome of read()
 * to write(), so read() has to come before the first write().
 */
#include "platform/notifications/StoredJsonFile.h"

#include "platform/LogCategories.h"
#include "platform/files/DataRootFiles.h"
#include "platform/files/QueuedFileWrites.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

StoredJsonFile::StoredJsonFile(QString path)
    : m_path(std::move(path))
{
}

QJsonObject StoredJsonFile::read()
{
    // What an earlier reader of the file queued is read back.
    waitForQueuedFileWrites(queuedFileWriteLimit);
    const QFileInfo info(m_path);
    // A link to a missing target fails exists() but is still a link; it goes on to the open below
    // instead of counting as absent.
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile file;
    QJsonParseError parseError{};
    QJsonDocument document;
    if (DataRootFiles::openForReading(file, m_path))
        document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!file.isOpen() || parseError.error != QJsonParseError::NoError || !document.isObject()) {
        // Nothing sets this back, so writes stay dropped for the object's life.
        m_isWritable = false;
        qCWarning(lcNotifications, "The file %s cannot be read; it is left as it is.",
                  qUtf8Printable(QFileInfo(m_path).fileName()));
        return {};
    }
    return document.object();
}

void StoredJsonFile::write(const QJsonObject &object)
{
    if (m_isWritable)
        queueWholeFileWrite(m_path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}
