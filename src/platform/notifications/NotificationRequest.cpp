/*
 * Decides when a trigger is valid and converts requests to and from the JSON kept on disk. toJson
 * and requestFromJson must agree on keys and nesting, since what one writes the other reads at a
 * later start. Reading is strict about the identifier and the trigger, while missing texts are let
 * through as empty strings.
 */
#include "platform/notifications/NotificationRequest.h"

#include <QJsonValue>

namespace {

// JSON numbers are read as doubles; converting to int and back shows whether anything was lost:
// 9.0 gives 9, while 9.5 becomes 9, differs and is refused. Missing values and strings are refused
// too.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    const int whole = int(number);
    if (double(whole) != number)
        return std::nullopt;
    return whole;
}

} // namespace

bool CalendarTrigger::isValid() const
{
    // A trigger without a weekday is valid. 23:59:59 is the last time accepted; 24:00:00 and a
    // second of 60 are not.
    return (!weekday || (*weekday >= 1 && *weekday <= 7)) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59
        && second >= 0 && second <= 59;
}

QJsonObject toJson(const NotificationRequest &request)
{
    QJsonObject components{
        {QStringLiteral("hour"), request.trigger.hour},
        {QStringLiteral("minute"), request.trigger.minute},
        {QStringLiteral("second"), request.trigger.second},
    };
    // The key is left out when there is no weekday, which requestFromJson reads back as none.
    if (request.trigger.weekday)
        components.insert(QStringLiteral("weekday"), *request.trigger.weekday);
    return {
        {QStringLiteral("identifier"), request.identifier},
        {QStringLiteral("content"),
         QJsonObject{
             {QStringLiteral("title"), request.content.title},
             {QStringLiteral("body"), request.content.body},
             {QStringLiteral("sound"), request.content.soundName},
         }},
        {QStringLiteral("trigger"),
         QJsonObject{
             {QStringLiteral("dateComponents"), components},
             {QStringLiteral("repeats"), request.trigger.repeats},
         }},
    };
}

std::optional<NotificationRequest> requestFromJson(const QJsonObject &object)
{
    const QJsonValue identifier = object.value(QStringLiteral("identifier"));
    const QJsonObject content = object.value(QStringLiteral("content")).toObject();
    const QJsonObject trigger = object.value(QStringLiteral("trigger")).toObject();
    const QJsonObject components = trigger.value(QStringLiteral("dateComponents")).toObject();
    const auto hour = wholeNumber(components.value(QStringLiteral("hour")));
    const auto minute = wholeNumber(components.value(QStringLiteral("minute")));
    const auto second = wholeNumber(components.value(QStringLiteral("second")));
    const QJsonValue weekdayValue = components.value(QStringLiteral("weekday"));
    const auto weekday = wholeNumber(weekdayValue);
    const QJsonValue repeats = trigger.value(QStringLiteral("repeats"));
    // A missing weekday is allowed, but one that is present and not a whole number rejects the
    // request instead of being silently dropped.
    if (!identifier.isString() || identifier.toString().isEmpty() || !hour || !minute || !second
        || (!weekdayValue.isUndefined() && !weekday) || !repeats.isBool())
        return std::nullopt;

    NotificationRequest request;
    request.identifier = identifier.toString();
    request.content.title = content.value(QStringLiteral("title")).toString();
    request.content.body = content.value(QStringLiteral("body")).toString();
    request.content.soundName = content.value(QStringLiteral("sound")).toString();
    request.trigger = {weekday, *hour, *minute, *second, repeats.toBool()};
    // An hour of 24 is a whole number and gets this far; the range check turns it away.
    if (!request.trigger.isValid())
        return std::nullopt;
    return request;
}
