/*
 * Turns a variant into text by walking it recursively: the public function starts at the top
 * level, and each container calls back with nested set for its entries. That flag changes only how
 * texts appear. Types without a case of their own fall through to QVariant's own text conversion.
 */
#include "platform/console/TextualForm.h"

#include <QLocale>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace TextualForm {
namespace {

QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes go first; done later, this step would double the ones that the quote and newline
    // steps add.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString describe(const QVariant &value, bool nested)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("nil");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        // The fewest digits that read back as the same double, so 0.1 prints as 0.1 and not with
        // 17 digits.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        return QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QString:
        return nested ? quoted(value.toString()) : value.toString();
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        // toMap also turns a hash into a sorted map, so the output does not depend on hash order:
        // b = 1 and a = "x" print as ["a": "x", "b": 1].
        const QVariantMap map = value.toMap();
        if (map.isEmpty())
            return QStringLiteral("[:]");
        QStringList entries;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            entries.append(quoted(it.key()) + QStringLiteral(": ") + describe(it.value(), true));
        return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QStringList entries;
        // A string list is converted to variants here, so its texts are quoted like those of any
        // other list.
        for (const QVariant &entry : value.toList())
            entries.append(describe(entry, true));
        return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    default:
        break;
    }
    return value.toString();
}

} // namespace

QString describe(const QVariant &value)
{
    return describe(value, false);
}

} // namespace TextualForm
