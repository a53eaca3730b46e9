#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// A time of day in the locale's short style, hours and minutes only: some
// locales' short style (C's among them) carries the seconds too.
QString shortTimeText(const QTime &time, const QLocale &locale = QLocale());

// Whether the locale writes times of day on a 12-hour clock.
bool usesTwelveHourClock(const QLocale &locale = QLocale());
