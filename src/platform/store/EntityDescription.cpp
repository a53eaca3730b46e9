/*
 * Defines what an attribute may hold and finds attributes and entities by name. normalized turns
 * an incoming value into the attribute's own type, taking defaultValue for a missing one, and uses
 * an empty optional to tell a refused value from an unset one, which is an invalid QVariant inside
 * a filled optional. The lookups are linear scans that compare names case-sensitively and return
 * the first match.
 */
#include "platform/store/EntityDescription.h"

#include <QDateTime>

bool AttributeDescription::isOptional() const
{
    switch (type) {
    case AttributeType::Text:
    case AttributeType::Date:
    case AttributeType::TextList:
    case AttributeType::Dictionary:
        return true;
    case AttributeType::Boolean:
    case AttributeType::Float:
    case AttributeType::Double:
        break;
    }
    return false;
}

QVariant AttributeDescription::defaultValue() const
{
    switch (type) {
    case AttributeType::Boolean:
        return QVariant(false);
    case AttributeType::Float:
        return QVariant(0.0f);
    case AttributeType::Double:
        return QVariant(0.0);
    case AttributeType::Text:
    case AttributeType::Date:
    case AttributeType::TextList:
    case AttributeType::Dictionary:
        break;
    }
    // An invalid QVariant is how unset is written; FetchOrder and FetchRequest test it with
    // isValid.
    return {};
}

std::optional<QVariant> AttributeDescription::normalized(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return defaultValue();
    const int typeId = value.metaType().id();
    switch (type) {
    case AttributeType::Text:
        if (typeId == QMetaType::QString)
            return value;
        // A number such as 42 becomes "42". Lists are kept out because Qt counts a string list as
        // convertible to a string, which would lose its list form.
        if (value.canConvert<QString>() && typeId != QMetaType::QStringList && typeId != QMetaType::QVariantList)
            return QVariant(value.toString());
        return std::nullopt;
    case AttributeType::Date:
        if (typeId == QMetaType::QDateTime) {
            const QDateTime date = value.toDateTime();
            // Stored in UTC, so one instant has one form: 14:00 at UTC+2 becomes 12:00 UTC.
            return date.isValid() ? std::optional<QVariant>(date.toUTC()) : std::nullopt;
        }
        return std::nullopt;
    case AttributeType::TextList:
        if (typeId == QMetaType::QStringList)
            return value;
        if (typeId == QMetaType::QVariantList) {
            QStringList list;
            for (const QVariant &element : value.toList()) {
                // One element of another type refuses the whole list: ["a", 1] gives no value,
                // while an empty list gives an empty, set list.
                if (element.metaType().id() != QMetaType::QString)
                    return std::nullopt;
                list.append(element.toString());
            }
            return QVariant(list);
        }
        return std::nullopt;
    case AttributeType::Dictionary:
        if (typeId == QMetaType::QVariantMap)
            return value;
        return std::nullopt;
    case AttributeType::Boolean:
        if (typeId == QMetaType::Bool)
            return value;
        return value.canConvert<bool>() ? std::optional<QVariant>(value.toBool()) : std::nullopt;
    case AttributeType::Float:
        if (typeId == QMetaType::Float)
            return value;
        // A double is narrowed to 32 bits here, so 0.1 comes back as the nearest float.
        return value.canConvert<float>() ? std::optional<QVariant>(value.toFloat()) : std::nullopt;
    case AttributeType::Double:
        if (typeId == QMetaType::Double)
            return value;
        return value.canConvert<double>() ? std::optional<QVariant>(value.toDouble()) : std::nullopt;
    }
    return std::nullopt;
}

int EntityDescription::attributeIndex(QStringView attributeName) const
{
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        if (attributes[i].name == attributeName)
            return int(i);
    }
    // Callers must test for -1 before they index attributes with the result.
    return -1;
}

const EntityDescription *ManagedObjectModel::entity(QStringView entityName) const
{
    for (const EntityDescription *description : entities) {
        if (description->name == entityName)
            return description;
    }
    return nullptr;
}
