/*
 * Turns the database's typed JSON into the QVariant kinds of Document. document() hands its fields
 * to fieldMap(), which calls fieldValue() for each entry, and fieldValue() calls itself or
 * fieldMap() for arrays and maps. A value of an unknown kind, or one whose content does not fit
 * its kind, comes back as the JSON object itself, so the readers of Document treat it like a
 * missing field.
 */
#include "platform/hosted/DocumentWireFormat.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>
#include <limits>
#include <optional>

namespace DocumentWireFormat {
namespace {

// Integers travel as decimal text; JSON numbers are accepted too.
std::optional<qint64> integerValue(const QJsonValue &value)
{
    if (value.isString()) {
        bool ok = false;
        const qint64 integer = value.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(integer) : std::nullopt;
    }
    if (value.isDouble()) {
        const double number = value.toDouble();
        // 12.0 becomes 12 and 12.5 is rejected. Magnitudes from 2^63 up are kept out because
        // casting a double beyond the range of qint64 is undefined.
        if (number == std::floor(number) && std::abs(number) < 9223372036854775808.0)
            return static_cast<qint64>(number);
    }
    return std::nullopt;
}

// Doubles travel as JSON numbers, or as "NaN", "Infinity" and "-Infinity".
std::optional<double> doubleValue(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    // Empty for a value that is no text, which then matches none of the three names.
    const QString text = value.toString();
    if (text == QLatin1String("NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    if (text == QLatin1String("Infinity"))
        return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-Infinity"))
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

QVariantMap fieldMap(const QJsonObject &fields)
{
    QVariantMap map;
    // An entry that is no object becomes an empty one and stays in the map as such, so its key is
    // kept.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        map.insert(it.key(), fieldValue(it.value().toObject()));
    return map;
}

} // namespace

QVariant fieldValue(const QJsonObject &typedValue)
{
    // The single key names the kind: {"integerValue": "12"} gives 12, while {"integerValue":
    // "abc"} passes all checks and is returned unchanged at the end.
    if (typedValue.size() == 1) {
        const QString kind = typedValue.begin().key();
        const QJsonValue value = typedValue.begin().value();
        if (kind == QLatin1String("stringValue") && value.isString())
            return value.toString();
        if (kind == QLatin1String("booleanValue") && value.isBool())
            return value.toBool();
        if (kind == QLatin1String("nullValue"))
            return QVariant::fromValue(nullptr);
        if (kind == QLatin1String("integerValue")) {
            if (const auto integer = integerValue(value))
                return QVariant::fromValue<qint64>(*integer);
        }
        if (kind == QLatin1String("doubleValue")) {
            if (const auto number = doubleValue(value))
                return *number;
        }
        if (kind == QLatin1String("timestampValue") && value.isString()) {
            const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
            if (time.isValid())
                return time.toUTC();
        }
        if (kind == QLatin1String("bytesValue") && value.isString())
            return QByteArray::fromBase64(value.toString().toLatin1());
        if (kind == QLatin1String("arrayValue") && value.isObject()) {
            QVariantList list;
            // An array without "values" gives an empty list, just as a map without "fields" gives
            // an empty map.
            for (const QJsonValue &element : value.toObject().value(QLatin1String("values")).toArray())
                list.append(fieldValue(element.toObject()));
            return list;
        }
        if (kind == QLatin1String("mapValue") && value.isObject())
            return fieldMap(value.toObject().value(QLatin1String("fields")).toObject());
    }
    return typedValue;
}

Document document(const QJsonObject &resource)
{
    Document result;
    result.name = resource.value(QLatin1String("name")).toString();
    // Set without looking at the resource, so the caller has to tell a missing document apart
    // beforehand.
    result.exists = true;
    result.fields = fieldMap(resource.value(QLatin1String("fields")).toObject());
    return result;
}

} // namespace DocumentWireFormat
