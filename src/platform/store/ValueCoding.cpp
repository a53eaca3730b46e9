/*
 * Converts attribute values to SQLite parameters and back, choosing the column form by the
 * attribute's type. bind and read mirror each other and share no state: a changed form in one
 * needs the same change in the other, or rows already stored stop reading back. Lists are written
 * by hand but read with Qt's JSON parser, so the handwritten text has to stay valid JSON.
 */
#include "platform/store/ValueCoding.h"

#include "platform/store/SqliteStatement.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace ValueCoding {
namespace {

// A JSON array of strings, written directly: lists are on every sound, and
// this is much cheaper than building a QJsonArray.
QByteArray jsonStringArray(const QStringList &list)
{
    QByteArray json("[");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            json.append(',');
        json.append('"');
        const QByteArray utf8 = list[i].toUtf8();
        // JSON demands an escape only for the quote, the backslash and values below 0x20, so a
        // string without them is copied whole. The cast matters where char is signed: UTF-8 bytes
        // from 0x80 up would be negative there and pass for control characters.
        const bool plain = std::all_of(utf8.cbegin(), utf8.cend(), [](char character) {
            return character != '"' && character != '\\' && static_cast<unsigned char>(character) >= 0x20;
        });
        if (plain) {
            json.append(utf8).append('"');
            continue;
        }
        for (const char character : utf8) {
            const auto byte = static_cast<unsigned char>(character);
            if (character == '"' || character == '\\') {
                json.append('\\').append(character);
            } else if (byte < 0x20) {
                static const char hex[] = "0123456789abcdef";
                json.append("\\u00").append(hex[byte >> 4]).append(hex[byte & 0xF]);
            } else {
                json.append(character);
            }
        }
        json.append('"');
    }
    json.append(']');
    return json;
}

} // namespace

void bind(SqliteStatement &statement, int parameter, const AttributeDescription &attribute, const QVariant &value)
{
    // An invalid variant has to leave here, as the conversions below would turn it into an empty
    // text, 0 or false.
    if (!value.isValid()) {
        statement.bindNull(parameter);
        return;
    }
    switch (attribute.type) {
    case AttributeType::Text:
        statement.bindText(parameter, value.toString().toUtf8());
        return;
    case AttributeType::Date:
        // The instant is kept but not the zone: 01:00 at UTC+1 is stored as midnight UTC and read
        // back in UTC.
        statement.bindInteger(parameter, value.toDateTime().toMSecsSinceEpoch());
        return;
    case AttributeType::TextList:
        statement.bindText(parameter, jsonStringArray(value.toStringList()));
        return;
    case AttributeType::Dictionary:
        statement.bindText(parameter,
                           QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
        return;
    case AttributeType::Boolean:
        statement.bindInteger(parameter, value.toBool() ? 1 : 0);
        return;
    case AttributeType::Float:
        statement.bindDouble(parameter, double(value.toFloat()));
        return;
    case AttributeType::Double:
        statement.bindDouble(parameter, value.toDouble());
        return;
    }
}

std::optional<QVariant> read(const SqliteStatement &statement, int column, const AttributeDescription &attribute)
{
    if (statement.isNull(column))
        return attribute.defaultValue();
    switch (attribute.type) {
    case AttributeType::Text:
        return QVariant(statement.text(column));
    case AttributeType::Date:
        return QVariant(QDateTime::fromMSecsSinceEpoch(statement.integer(column), Qt::UTC));
    case AttributeType::TextList: {
        const QJsonDocument document = QJsonDocument::fromJson(statement.bytes(column));
        // Malformed text gives a null document, which is no array either, so it ends as no value
        // instead of an empty list.
        if (!document.isArray())
            return std::nullopt;
        QStringList list;
        for (const QJsonValue element : document.array()) {
            // One element of another kind rejects the whole list: ["a",1] gives no value, not a
            // list of one.
            if (!element.isString())
                return std::nullopt;
            list.append(element.toString());
        }
        return QVariant(list);
    }
    case AttributeType::Dictionary: {
        const QJsonDocument document = QJsonDocument::fromJson(statement.bytes(column));
        if (!document.isObject())
            return std::nullopt;
        return QVariant(document.object().toVariantMap());
    }
    case AttributeType::Boolean:
        return QVariant(statement.integer(column) != 0);
    case AttributeType::Float:
        return QVariant(float(statement.real(column)));
    case AttributeType::Double:
        return QVariant(statement.real(column));
    }
    // Each case above returns, so only a type that none of them names gets here.
    return std::nullopt;
}

} // namespace ValueCoding
