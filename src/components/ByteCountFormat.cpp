#include "components/ByteCountFormat.h"

#include <QCoreApplication>

#include <charconv>

namespace {

// Two decimals as C's "%.2f" writes them: the exact value of the double,
// rounded to even at a tie (1.125 gives "1.12", where QString::number rounds
// the half up), with a "." whatever the locale.
QString twoDecimals(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString formatByteCount(qint64 count)
{
    if (count < 1000)
        return QCoreApplication::translate("ByteCountFormat", "%1 Bytes").arg(count);
    double value = static_cast<double>(count) / 1000;
    if (count < 1'000'000)
        return QCoreApplication::translate("ByteCountFormat", "%1 KB").arg(twoDecimals(value));
    value /= 1000;
    if (count < 1'000'000'000)
        return QCoreApplication::translate("ByteCountFormat", "%1 MB").arg(twoDecimals(value));
    value /= 1000;
    return QCoreApplication::translate("ByteCountFormat", "%1 GB").arg(twoDecimals(value));
}
