#include "components/ByteCountFormat.h"

QString formatByteCount(qint64 count)
{
    if (count < 1000)
        return QString::number(count) + QStringLiteral(" Bytes");
    double value = static_cast<double>(count) / 1000;
    if (count < 1'000'000)
        return QString::number(value, 'f', 2) + QStringLiteral(" KB");
    value /= 1000;
    if (count < 1'000'000'000)
        return QString::number(value, 'f', 2) + QStringLiteral(" MB");
    value /= 1000;
    return QString::number(value, 'f', 2) + QStringLiteral(" GB");
}
