/*
 * Keeps the reminder's switch, time and days in step with the stored settings and the pending
 * notification requests. The switch is read from the settings at each use, while the time and the
 * days live in members and are written back by their handlers. A change of the switch reads the
 * notification permission, and the answer then schedules the chosen days, removes pending
 * requests, asks the user or turns the switch off again. The constructor leaves the days empty, so
 * loadConfiguration has to run before the stored ones count.
 */
#include "engagement/BedtimeReminderState.h"

#include "components/MixpanelManager.h"
#include "components/ShortTimeFormat.h"
#include "engagement/BedtimeReminderRequest.h"
#include "engagement/NotificationsManager.h"
#include "platform/device/Haptics.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/RemoteNotifications.h"
#include "platform/settings/UserDefaults.h"

#include <QPointer>

#include <cmath>

namespace {

// Clock changes are months apart: the next day at the latest has every time
// of day. A zone with wilder rules still ends the search.
constexpr int maximumDaysToATimeOfDay = 7;

// An empty list stands for all seven days. Otherwise the stored order is kept and unknown names
// are skipped, so a list of only unknown names gives no day.
QList<Day> daysFromStoredNames(const QStringList &names)
{
    if (names.isEmpty())
        return Days::allDays();
    QList<Day> days;
    for (const QString &name : names) {
        if (const auto day = fromRawValue<Day>(name))
            days.append(*day);
    }
    return days;
}

} // namespace

BedtimeReminderState::BedtimeReminderState(QObject *parent)
    : BedtimeReminderState(Dependencies{}, parent)
{
}

// m_dependencies has to be initialised first, because the starting time calls its now().
BedtimeReminderState::BedtimeReminderState(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_selectedBedtimeReminderTime(UserDefaults::bedtimeReminderTime().value_or(0))
    , m_selectedTimeAsDate(m_dependencies.now())
{
}

bool BedtimeReminderState::isActive() const
{
    return UserDefaults::isBedtimeReminderActive();
}

// The guard compares with the stored value, so setting the same value again starts no second
// permission check. That also ends the chain when an answer calls back into this method.
void BedtimeReminderState::setIsActive(bool isActive)
{
    if (isActive == this->isActive())
        return;
    UserDefaults::isBedtimeReminderActive.set(isActive);
    emit isActiveChanged();
    checkAuthorization();
}

QString BedtimeReminderState::selectedTimeText() const
{
    return shortTimeText(m_selectedTimeAsDate.toTimeZone(m_dependencies.timeZone()).time(), m_dependencies.locale());
}

int BedtimeReminderState::selectedHour() const
{
    // The member is an instant, so it is moved to the zone before its hour is read: 20:00 UTC
    // shows as 22 two hours ahead.
    return m_selectedTimeAsDate.toTimeZone(m_dependencies.timeZone()).time().hour();
}

int BedtimeReminderState::selectedMinute() const
{
    return m_selectedTimeAsDate.toTimeZone(m_dependencies.timeZone()).time().minute();
}

bool BedtimeReminderState::usesTwelveHourClock() const
{
    // Without the leading colons the name would find this member, which takes no argument, and not
    // the free function.
    return ::usesTwelveHourClock(m_dependencies.locale());
}

QStringList BedtimeReminderState::selectedDayNames() const
{
    QStringList names;
    for (Day day : m_selectedDays)
        names.append(rawValue(day));
    return names;
}

void BedtimeReminderState::loadConfiguration()
{
    UserDefaults::didShowBedtimeReminderConfiguration.set(true);

    const QDateTime previousTime = m_selectedTimeAsDate;
    // 0 stands for no stored time; the default is then 22:00 today, counted in the zone and not in
    // UTC.
    if (m_selectedBedtimeReminderTime != 0) {
        m_selectedTimeAsDate
            = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(m_selectedBedtimeReminderTime * 1000)), Qt::UTC);
    } else {
        const QTimeZone zone = m_dependencies.timeZone();
        const QDateTime today22(m_dependencies.now().toTimeZone(zone).date(), QTime(22, 0), zone);
        // Where a clock change makes 22:00 invalid on this date, the time stays as it was.
        if (today22.isValid())
            m_selectedTimeAsDate = today22;
    }

    const QList<Day> previousDays = m_selectedDays;
    // With nothing stored the current days stay. If the loaded days differ from the current ones,
    // they are saved again below, without any unknown names.
    if (const auto storedNames = UserDefaults::bedtimeReminderDays())
        m_selectedDays = daysFromStoredNames(*storedNames);

    // The change handlers run once both are loaded.
    const bool timeChanged = m_selectedTimeAsDate != previousTime;
    const bool daysChanged = m_selectedDays != previousDays;
    if (timeChanged)
        emit selectedTimeAsDateChanged();
    if (daysChanged)
        emit selectedDaysChanged();
    if (timeChanged)
        rescheduleReminders();
    if (daysChanged)
        saveSelectedDays();
}

void BedtimeReminderState::trackEnabledReminder()
{
    if (isActive())
        MixpanelManager::track(QStringLiteral("Enabled Bedtime Reminder"), QVariantMap{{"Time", selectedTimeText()}});
}

void BedtimeReminderState::showTimePicker()
{
    Haptics::play(Haptics::Feedback::ImpactLight);
    m_isShowingTimePicker = true;
    emit isShowingTimePickerChanged();
}

void BedtimeReminderState::setSelectedTime(int hour, int minute)
{
    const QTimeZone zone = m_dependencies.timeZone();
    const QDateTime local = m_selectedTimeAsDate.toTimeZone(zone);
    const QTime time(hour, minute, local.time().second(), local.time().msec());
    // An hour of 24 or a minute of 60 makes an invalid QTime and changes nothing.
    if (!time.isValid())
        return;
    QDateTime picked(local.date(), time, zone);
    // A time of day in the clock change's gap on that date: the same time
    // on a date that has it, from today on.
    const QDate today = m_dependencies.now().toTimeZone(zone).date();
    // A time that is valid on the stored date skips the loop. Otherwise it tries today and then up
    // to seven later dates, eight tries in all.
    for (int days = 0; !picked.isValid() && days <= maximumDaysToATimeOfDay; ++days)
        picked = QDateTime(today.addDays(days), time, zone);
    // Picking the time already set ends here, so no signal is sent and no request is replaced.
    if (!picked.isValid() || picked == m_selectedTimeAsDate)
        return;
    m_selectedTimeAsDate = picked;
    emit selectedTimeAsDateChanged();
    rescheduleReminders();
}

void BedtimeReminderState::handleDayTap(const QString &name)
{
    const auto day = fromRawValue<Day>(name);
    if (!day)
        return;
    Haptics::play(Haptics::Feedback::ImpactLight);
    toggleDay(*day);
    // Checked after the toggle, since it is the tap on the last chosen day that empties the list.
    // With the switch already off, the call does nothing.
    if (m_selectedDays.isEmpty())
        setIsActive(false);
}

void BedtimeReminderState::toggleDay(Day day)
{
    if (m_selectedDays.contains(day)) {
        m_selectedDays.removeAll(day);
        // The day's raw value is the identifier its request was made with, so the other days keep
        // theirs.
        center().removePendingNotificationRequests({rawValue(day)});
    } else {
        m_selectedDays.append(day);
        scheduleReminder(day, m_selectedTimeAsDate);
    }
    emit selectedDaysChanged();
    saveSelectedDays();
}

void BedtimeReminderState::setShowingNotificationsAreDisabledAlert(bool isShowing)
{
    if (m_isShowingNotificationsAreDisabledAlert == isShowing)
        return;
    m_isShowingNotificationsAreDisabledAlert = isShowing;
    emit isShowingNotificationsAreDisabledAlertChanged();
}

void BedtimeReminderState::checkAuthorization()
{
    // The answers always run, for the stored switch; `screen` is null once
    // the screen has gone.
    QPointer<BedtimeReminderState> screen(this);
    // Captured as a pointer because center() cannot be called once the screen is destroyed; the
    // centre itself has to outlive the answer.
    NotificationCenter *center = &this->center();
    // With a screen, setIsActive stores the value, signals it and checks again. Without one, only
    // the stored value changes.
    const auto storeIsActive = [](const QPointer<BedtimeReminderState> &screen, bool isActive) {
        if (screen)
            screen->setIsActive(isActive);
        else
            UserDefaults::isBedtimeReminderActive.set(isActive);
    };

    const auto answer = [screen, center, storeIsActive](AuthorizationStatus status) {
        // Read when the answer arrives, so a switch flipped while waiting counts with its latest
        // value.
        const bool isActive = UserDefaults::isBedtimeReminderActive();
        switch (status) {
        case AuthorizationStatus::NotDetermined:
            // Only switching on asks; a switch turned off stays off.
            if (!isActive)
                return;
            NotificationsManager::requestAuthorization(*center, nullptr, [screen, storeIsActive](bool granted) {
                // Compared before storing, because storing makes the two equal. If they differ,
                // setIsActive starts a new check and that one does the scheduling; if they are
                // equal it returns at once, and the days would stay unscheduled without the call
                // below.
                const bool isUnchanged = granted == UserDefaults::isBedtimeReminderActive();
                storeIsActive(screen, granted);
                // A grant that leaves the switch on schedules its days now.
                if (screen && granted && isUnchanged)
                    screen->applyActiveState();
            });
            return;
        case AuthorizationStatus::Denied:
            // Turning the switch off below runs the check once more, and this return ends that
            // second round without another alert.
            if (!isActive)
                return;
            if (screen)
                screen->setShowingNotificationsAreDisabledAlert(true);
            storeIsActive(screen, false);
            return;
        case AuthorizationStatus::Authorized:
            if (screen)
                screen->applyActiveState();
            return;
        // Under these two statuses the switch and the requests stay as they are.
        case AuthorizationStatus::Provisional:
        case AuthorizationStatus::Ephemeral:
            return;
        }
    };
    NotificationsManager::getAuthorizationStatus(*center, nullptr, answer);
}

void BedtimeReminderState::applyActiveState()
{
    if (isActive()) {
        RemoteNotifications::registerForRemoteNotifications();
        for (Day day : m_selectedDays)
            scheduleReminder(day, m_selectedTimeAsDate);
    } else {
        // Clears every pending request of the centre, not just those of the seven days.
        center().removeAllPendingNotificationRequests();
    }
}

void BedtimeReminderState::rescheduleReminders()
{
    // All seven identifiers are removed, not only the chosen ones, so no request at the old time
    // is left behind whatever the selection was.
    center().removePendingNotificationRequests(Days::allIdentifiers());
    if (isActive()) {
        for (Day day : m_selectedDays)
            scheduleReminder(day, m_selectedTimeAsDate);
    }
    // Stored even while the switch is off, in seconds since 1970 as loadConfiguration reads it:
    // 79200000 ms is kept as 79200.
    UserDefaults::bedtimeReminderTime.set(double(m_selectedTimeAsDate.toMSecsSinceEpoch()) / 1000);
}

void BedtimeReminderState::saveSelectedDays()
{
    UserDefaults::bedtimeReminderDays.set(selectedDayNames());
}

void BedtimeReminderState::scheduleReminder(Day day, const QDateTime &time)
{
    // Zone and locale are read at each call, so a request keeps the hour and wording that applied
    // when it was scheduled.
    center().add(BedtimeReminderRequest::make(day, time, m_dependencies.timeZone(),
                                              BedtimeReminderRequest::localeIdentifier(m_dependencies.locale())));
}

NotificationCenter &BedtimeReminderState::center() const
{
    return m_dependencies.notificationCenter ? *m_dependencies.notificationCenter : NotificationCenter::current();
}
