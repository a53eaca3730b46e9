/*
 * Both functions work from the pattern of the locale's short time format.
 */
#include "components/ShortTimeFormat.h"

#include <QRegularExpression>

QString shortTimeText(const QTime &time, const QLocale &locale)
{
    // Takes the separator along with the seconds, so "HH:mm:ss" becomes "HH:mm".
    static const QRegularExpression secondsField(QStringLiteral("[:.]?s{1,2}"));
    return locale.toString(time, locale.timeFormat(QLocale::ShortFormat).remove(secondsField));
}

bool usesTwelveHourClock(const QLocale &locale)
{
    // In Qt's patterns, a or A stands for the AM/PM marker.
    return locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
}
