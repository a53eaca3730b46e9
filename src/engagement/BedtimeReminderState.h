#pragma once

#include "engagement/Day.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <functional>

class NotificationCenter;

// The state and rules of the bedtime reminder screen: the switch (stored as
// "isBedtimeReminderActive"), the time and the chosen days, and the weekly
// notification request of each chosen day. Main thread only.
//
// Every change runs its handler after the change is made: the switch
// checkAuthorization, the time rescheduleReminders, the days
// saveSelectedDays. loadConfiguration sets the time and the days first and
// runs their handlers after, so the time is never rescheduled before the
// days are loaded.
//
// The notification centre's answers are kept for the stored switch even
// after the screen has gone; the rest of an answer touches only a screen
// that is still there.
class BedtimeReminderState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY isActiveChanged)
    Q_PROPERTY(QDateTime selectedTimeAsDate READ selectedTimeAsDate NOTIFY selectedTimeAsDateChanged)
    // The time as the time row shows it: the locale's short time format.
    Q_PROPERTY(QString selectedTimeText READ selectedTimeText NOTIFY selectedTimeAsDateChanged)
    Q_PROPERTY(int selectedHour READ selectedHour NOTIFY selectedTimeAsDateChanged)
    Q_PROPERTY(int selectedMinute READ selectedMinute NOTIFY selectedTimeAsDateChanged)
    // How the time picker counts hours in the locale.
    Q_PROPERTY(bool usesTwelveHourClock READ usesTwelveHourClock CONSTANT)
    Q_PROPERTY(QString amText READ amText CONSTANT)
    Q_PROPERTY(QString pmText READ pmText CONSTANT)
    // Raw values, in the order of choosing.
    Q_PROPERTY(QStringList selectedDays READ selectedDayNames NOTIFY selectedDaysChanged)
    Q_PROPERTY(QStringList allDays READ allDayNames CONSTANT)
    Q_PROPERTY(bool isShowingTimePicker MEMBER m_isShowingTimePicker NOTIFY isShowingTimePickerChanged)
    Q_PROPERTY(bool isShowingNotificationsAreDisabledAlert MEMBER m_isShowingNotificationsAreDisabledAlert NOTIFY
                   isShowingNotificationsAreDisabledAlertChanged)

public:
    // What the screen takes from its surroundings; tests replace each part.
    struct Dependencies
    {
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        std::function<QTimeZone()> timeZone = [] { return QTimeZone::systemTimeZone(); };
        // Formats the time and chooses the wording of the reminder's body.
        std::function<QLocale()> locale = [] { return QLocale(); };
        // None means NotificationCenter::current().
        NotificationCenter *notificationCenter = nullptr;
    };

    explicit BedtimeReminderState(QObject *parent = nullptr);
    explicit BedtimeReminderState(Dependencies dependencies, QObject *parent = nullptr);

    bool isActive() const;
    // The user's switch (and handleDayTap): stores the value and, when it
    // changed, runs checkAuthorization.
    void setIsActive(bool isActive);

    QDateTime selectedTimeAsDate() const { return m_selectedTimeAsDate; }
    QString selectedTimeText() const;
    int selectedHour() const;
    int selectedMinute() const;
    bool usesTwelveHourClock() const;
    QString amText() const { return m_dependencies.locale().amText(); }
    QString pmText() const { return m_dependencies.locale().pmText(); }
    QList<Day> selectedDays() const { return m_selectedDays; }
    QStringList selectedDayNames() const;
    QStringList allDayNames() const { return Days::allIdentifiers(); }
    bool isShowingNotificationsAreDisabledAlert() const { return m_isShowingNotificationsAreDisabledAlert; }

    // Each time the screen comes into view.
    Q_INVOKABLE void loadConfiguration();
    // Each time the screen goes out of view: "Enabled Bedtime Reminder" while on.
    Q_INVOKABLE void trackEnabledReminder();
    // The time row's tap: a light haptic, then the time picker.
    Q_INVOKABLE void showTimePicker();
    // The time picker: sets the hour and minute of the time, keeping the
    // rest; a time of day that the stored date skips (the clock moved
    // forward) goes on the first date from today that has it.
    Q_INVOKABLE void setSelectedTime(int hour, int minute);
    // A day chip's tap: a light haptic, toggleDay, and the switch off when no
    // day is left. An unknown name is ignored.
    Q_INVOKABLE void handleDayTap(const QString &day);

    void toggleDay(Day day);

signals:
    void isActiveChanged();
    void selectedTimeAsDateChanged();
    void selectedDaysChanged();
    void isShowingTimePickerChanged();
    void isShowingNotificationsAreDisabledAlertChanged();

private:
    void setShowingNotificationsAreDisabledAlert(bool isShowing);

    void checkAuthorization();
    void applyActiveState();
    void rescheduleReminders();
    void saveSelectedDays();
    void scheduleReminder(Day day, const QDateTime &time);

    NotificationCenter &center() const;

    Dependencies m_dependencies;
    const double m_selectedBedtimeReminderTime;
    QDateTime m_selectedTimeAsDate;
    QList<Day> m_selectedDays;
    bool m_isShowingTimePicker = false;
    bool m_isShowingNotificationsAreDisabledAlert = false;
};
