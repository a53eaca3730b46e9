/*
 * Decides which stored values count as a flag, number, text or list of texts; what does not fit
 * gives none, not a rounded value. Whole numbers and floats stand in for each other where the
 * value survives exactly, because JSON text has one number type and a stored 2.0 can come back as
 * the integer 2. Texts are not parsed as numbers.
 */
#include "platform/settings/StoredValueRules.h"

#include <cmath>
#include <limits>

namespace StoredValueRules {
namespace {

bool isInteger(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isFloat(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

} // namespace

std::optional<bool> flag(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (isInteger(stored) || isFloat(stored)) {
        const double value = stored.toDouble();
        // 1 and 1.0 read as true, 0 as false; 2 falls through to none.
        if (value == 0.0 || value == 1.0)
            return value == 1.0;
    }
    return std::nullopt;
}

std::optional<double> float64(const QVariant &stored)
{
    if (isFloat(stored))
        return stored.toDouble();
    if (stored.typeId() == QMetaType::ULongLong) {
        const qulonglong value = stored.toULongLong();
        const double asDouble = double(value);
        // The bound is 2^64, to which the largest values round up; it is tested first because
        // casting it back would be undefined. 2^53 + 1 rounds to 2^53, fails the comparison and
        // gives none.
        if (asDouble < 18446744073709551616.0 && qulonglong(asDouble) == value)
            return asDouble;
        return std::nullopt;
    }
    if (isInteger(stored)) {
        const qint64 value = stored.toLongLong();
        const double asDouble = double(value);
        // 2^63 does not convert back; every other double here is a whole number in range.
        if (asDouble < 9223372036854775808.0 && qint64(asDouble) == value)
            return asDouble;
    }
    return std::nullopt;
}

std::optional<qint64> integer(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::ULongLong) {
        const qulonglong value = stored.toULongLong();
        // A larger value would turn negative in the cast.
        if (value <= qulonglong(std::numeric_limits<qint64>::max()))
            return qint64(value);
        return std::nullopt;
    }
    if (isInteger(stored))
        return stored.toLongLong();
    if (isFloat(stored)) {
        const double value = stored.toDouble();
        // -2^63 is the smallest qint64 and is let in; 2^63 is one past the largest and is not. 7.0
        // gives 7, 7.5 none.
        if (std::isfinite(value) && std::trunc(value) == value && value >= -9223372036854775808.0
            && value < 9223372036854775808.0)
            return qint64(value);
    }
    return std::nullopt;
}

std::optional<QString> text(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    return std::nullopt;
}

std::optional<QStringList> textList(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList();
    if (stored.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList result;
    for (const QVariant &item : stored.toList()) {
        // One item of another type voids the whole list; an empty list stays an empty list.
        if (item.typeId() != QMetaType::QString)
            return std::nullopt;
        result.append(item.toString());
    }
    return result;
}

} // namespace StoredValueRules
