#include "components/ByteCountFormat.h"

#include <QCoreApplication>

QString formatByteCount(qint64 count)
{
    if (count < 1000)
        return QCoreApplication::translate("ByteCountFormat", "%1 Bytes").arg(count);
    double value = static_cast<double>(count) / 1000;
    if (count < 1'000'000)
        return QCoreApplication::translate("ByteCountFormat", "%1 KB").arg(QString::number(value, 'f', 2));
    value /= 1000;
    if (count < 1'000'000'000)
        return QCoreApplication::translate("ByteCountFormat", "%1 MB").arg(QString::number(value, 'f', 2));
    value /= 1000;
    return QCoreApplication::translate("ByteCountFormat", "%1 GB").arg(QString::number(value, 'f', 2));
}
