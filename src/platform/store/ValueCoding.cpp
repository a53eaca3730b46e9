#include "platform/store/ValueCoding.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ValueCoding {

QVariant toColumn(const AttributeDescription &attribute, const QVariant &value)
{
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    switch (attribute.type) {
    case AttributeType::Text:
        return value.toString();
    case AttributeType::Date:
        return value.toDateTime().toMSecsSinceEpoch();
    case AttributeType::TextList:
        return QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(value.toStringList())).toJson(QJsonDocument::Compact));
    case AttributeType::Dictionary:
        return QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
    case AttributeType::Boolean:
        return value.toBool() ? 1 : 0;
    case AttributeType::Float:
        return double(value.toFloat());
    case AttributeType::Double:
        return value.toDouble();
    }
    return {};
}

std::optional<QVariant> fromColumn(const AttributeDescription &attribute, const QVariant &column)
{
    if (column.isNull())
        return attribute.defaultValue();
    bool ok = true;
    switch (attribute.type) {
    case AttributeType::Text:
        return QVariant(column.toString());
    case AttributeType::Date: {
        const qint64 milliseconds = column.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC));
    }
    case AttributeType::TextList: {
        const QJsonDocument document = QJsonDocument::fromJson(column.toString().toUtf8());
        if (!document.isArray())
            return std::nullopt;
        QStringList list;
        for (const QJsonValue element : document.array()) {
            if (!element.isString())
                return std::nullopt;
            list.append(element.toString());
        }
        return QVariant(list);
    }
    case AttributeType::Dictionary: {
        const QJsonDocument document = QJsonDocument::fromJson(column.toString().toUtf8());
        if (!document.isObject())
            return std::nullopt;
        return QVariant(document.object().toVariantMap());
    }
    case AttributeType::Boolean: {
        const qlonglong flag = column.toLongLong(&ok);
        return ok ? std::optional<QVariant>(flag != 0) : std::nullopt;
    }
    case AttributeType::Float: {
        const double number = column.toDouble(&ok);
        return ok ? std::optional<QVariant>(float(number)) : std::nullopt;
    }
    case AttributeType::Double: {
        const double number = column.toDouble(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace ValueCoding
