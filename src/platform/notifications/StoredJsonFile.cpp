#include "platform/notifications/StoredJsonFile.h"

#include "platform/LogCategories.h"
#include "platform/console/Console.h"
#include "platform/files/DataRootFiles.h"
#include "platform/files/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

StoredJsonFile::StoredJsonFile(QString path)
    : m_path(std::move(path))
{
}

QJsonObject StoredJsonFile::read()
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile file;
    QJsonParseError parseError{};
    QJsonDocument document;
    if (DataRootFiles::openForReading(file, m_path))
        document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!file.isOpen() || parseError.error != QJsonParseError::NoError || !document.isObject()) {
        m_isWritable = false;
        qCWarning(lcNotifications, "The file %s cannot be read; it is left as it is.",
                  qUtf8Printable(QFileInfo(m_path).fileName()));
        return {};
    }
    return document.object();
}

bool StoredJsonFile::write(const QJsonObject &object)
{
    if (!m_isWritable)
        return false;
    return writeWholeFile(m_path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}
