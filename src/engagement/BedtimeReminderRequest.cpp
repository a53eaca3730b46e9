/*
 * Builds one day's weekly notification from an instant, of which only the hour and minute in the
 * given zone reach the trigger.
 */
#include "engagement/BedtimeReminderRequest.h"

#include <QCoreApplication>

namespace BedtimeReminderRequest {

QString localeIdentifier(const QLocale &locale)
{
    // Qt joins language and territory with an underscore, so en_US becomes en-US, the form that
    // body compares with.
    return locale.name().replace(u'_', u'-');
}

QString body(const QString &localeIdentifier)
{
    if (localeIdentifier == u"en-US")
        return QCoreApplication::translate(
            "BedtimeReminderRequest",
            "It's time to go to bed. Play your favorite sounds and get some well-deserved sleep.");
    return QCoreApplication::translate(
        "BedtimeReminderRequest",
        "It's time to go to bed. Play your favourite sounds and get some well-deserved sleep.");
}

NotificationRequest make(Day day, const QDateTime &time, const QTimeZone &timeZone, const QString &localeIdentifier)
{
    // 20:00 UTC becomes 22:00 in a zone two hours ahead.
    const QTime localTime = time.toTimeZone(timeZone).time();
    NotificationRequest request;
    // With the day's name as identifier, the request can later be removed knowing only the day.
    request.identifier = rawValue(day);
    request.content = {QCoreApplication::translate("BedtimeReminderRequest", "Bedtime Reminder 💤"),
                       body(localeIdentifier), QStringLiteral("Time for Bed.mp3")};
    request.trigger.weekday = Days::weekdayNumber(day);
    request.trigger.hour = localTime.hour();
    request.trigger.minute = localTime.minute();
    request.trigger.second = 0;
    request.trigger.repeats = true;
    return request;
}

} // namespace BedtimeReminderRequest
