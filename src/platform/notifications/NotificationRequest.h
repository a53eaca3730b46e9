#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// What a notification shows.
struct NotificationContent
{
    QString title;
    QString body;
    // The file name of a sound of the app package ("Time for Bed.mp3"); empty
    // for a silent notification.
    QString soundName;

    friend bool operator==(const NotificationContent &, const NotificationContent &) = default;
};

// A trigger on local clock time: it fires when the local time reaches the
// hour, minute and second, on the given weekday or on every day. It carries
// no time zone, so it follows the device into whatever zone it is in.
struct CalendarTrigger
{
    // 1 is Sunday, 2 Monday, ... 7 Saturday; none matches every day.
    std::optional<int> weekday;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // A repeating trigger stays pending after it fires; another fires once.
    bool repeats = false;

    // Whether every field is in range.
    bool isValid() const;

    friend bool operator==(const CalendarTrigger &, const CalendarTrigger &) = default;
};

// A notification waiting for its trigger, known by its identifier.
struct NotificationRequest
{
    QString identifier;
    NotificationContent content;
    CalendarTrigger trigger;

    friend bool operator==(const NotificationRequest &, const NotificationRequest &) = default;
};

// The stored form of a request, and back. A stored form that is not a whole,
// valid request gives none.
QJsonObject toJson(const NotificationRequest &request);
std::optional<NotificationRequest> requestFromJson(const QJsonObject &object);
