/*
 * Reads fields by their exact stored type, without QVariant's conversions, so a number does not
 * pass as text nor text as a number.
 */
#include "platform/hosted/Document.h"

QString Document::text(const QString &field, const QString &defaultValue) const
{
    const QVariant value = fields.value(field);
    return value.typeId() == QMetaType::QString ? value.toString() : defaultValue;
}

QStringList Document::textList(const QString &field) const
{
    const QVariant value = fields.value(field);
    if (value.typeId() != QMetaType::QVariantList)
        return {};
    QStringList list;
    for (const QVariant &element : value.toList()) {
        // One element of another type voids the whole list, so callers do not get a partial one.
        if (element.typeId() != QMetaType::QString)
            return {};
        list.append(element.toString());
    }
    return list;
}

double Document::number(const QString &field, double defaultValue) const
{
    const QVariant value = fields.value(field);
    if (value.typeId() == QMetaType::Double)
        return value.toDouble();
    if (value.typeId() == QMetaType::LongLong) {
        const qint64 integer = value.toLongLong();
        // 2^53 + 1 rounds to 2^53 here, so the cast back differs and the default is returned; 2^53
        // itself passes.
        const double asDouble = static_cast<double>(integer);
        // 2^63 itself is out of range for the cast back.
        if (asDouble < 9223372036854775808.0 && static_cast<qint64>(asDouble) == integer)
            return asDouble;
    }
    return defaultValue;
}
