/*
 * Checks how a calendar trigger, a moment and a time zone give the next moment to fire. The table
 * states moments as ISO texts with their UTC offset, and nextFire() compares them in UTC, so the
 * two sides need not share a zone. Most rows concern boundaries: a time just reached, the clock
 * changes in Berlin, and a date that differs between zones.
 */
#include "platform/notifications/NextFireDate.h"

#include <QTest>

namespace {

// The text needs an offset or a Z; without one Qt would read it in the zone of the machine running
// the test.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// Second 0, repeating; rows that need other values write the trigger out.
CalendarTrigger weekly(int weekday, int hour, int minute)
{
    return {weekday, hour, minute, 0, true};
}

} // namespace

// Lets the trigger be a column of the test table.
Q_DECLARE_METATYPE(CalendarTrigger)

class NextFireDateTest : public QObject
{
    Q_OBJECT

private slots:
    // Triggers count from Sunday as 1 to Saturday as 7, unlike QDate::dayOfWeek(), where Monday is
    // 1 and Sunday is 7.
    void weekdaysCountFromSunday()
    {
        // 2024-06-02 is a Sunday.
        for (int day = 0; day < 7; ++day)
            QCOMPARE(calendarWeekday(QDate(2024, 6, 2).addDays(day)), day + 1);
    }

    void nextFire_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<CalendarTrigger>("trigger");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("expected");

        // From Wednesday 2024-06-05 12:00 in Berlin (UTC+2), each weekday at 22:30.
        const QStringList weekdays{"2024-06-09", "2024-06-10", "2024-06-11", "2024-06-05",
                                   "2024-06-06", "2024-06-07", "2024-06-08"};
        // The list is indexed by weekday - 1. Weekday 4 is the starting Wednesday itself, and
        // 22:30 is still ahead at 12:00, so it fires that day; weekday 1 waits until Sunday, June
        // 9.
        for (int weekday = 1; weekday <= 7; ++weekday) {
            QTest::addRow("weekday %d", weekday)
                << "Europe/Berlin" << weekly(weekday, 22, 30) << "2024-06-05T12:00:00+02:00"
                << weekdays[weekday - 1] + "T22:30:00+02:00";
        }
        QTest::newRow("today's time has passed: a week later")
            << "Europe/Berlin" << weekly(4, 7, 5) << "2024-06-05T12:00:00+02:00"
            << "2024-06-12T07:05:00+02:00";
        QTest::newRow("strictly after: the same moment moves on a week")
            << "Europe/Berlin" << weekly(4, 22, 30) << "2024-06-05T22:30:00+02:00"
            << "2024-06-12T22:30:00+02:00";
        // Fifteen seconds after the starting moment, so the trigger is still ahead on the same
        // day.
        QTest::newRow("the second counts")
            << "Europe/Berlin" << CalendarTrigger{4, 22, 30, 15, true} << "2024-06-05T22:30:00+02:00"
            << "2024-06-05T22:30:15+02:00";
        QTest::newRow("every day without a weekday")
            << "Europe/Berlin" << CalendarTrigger{std::nullopt, 9, 0, 0, true} << "2024-06-05T12:00:00+02:00"
            << "2024-06-06T09:00:00+02:00";
        // Berlin moves from 02:00 to 03:00 on Sunday 2024-03-31.
        QTest::newRow("a skipped time fires as the clocks jump")
            << "Europe/Berlin" << weekly(1, 2, 30) << "2024-03-30T12:00:00+01:00"
            << "2024-03-31T03:00:00+02:00";
        // Starts at the very moment at which the skipped 02:30 fired, so the next one is a week
        // later, at the usual time again.
        QTest::newRow("a skipped time fires once") << "Europe/Berlin" << weekly(1, 2, 30) << "2024-03-31T03:00:00+02:00"
                                                   << "2024-04-07T02:30:00+02:00";
        QTest::newRow("the time after a skip is normal")
            << "Europe/Berlin" << weekly(1, 22, 0) << "2024-03-31T12:00:00+02:00"
            << "2024-03-31T22:00:00+02:00";
        // Berlin moves from 03:00 back to 02:00 on Sunday 2024-10-27: 02:30 comes twice.
        QTest::newRow("a repeated time fires at its first occurrence")
            << "Europe/Berlin" << weekly(1, 2, 30) << "2024-10-26T12:00:00+02:00"
            << "2024-10-27T02:30:00+02:00";
        // Starts at the first 02:30, at +02:00. The clock shows 02:30 again an hour later, at
        // +01:00, but that must not count as a new firing.
        QTest::newRow("a repeated time fires once")
            << "Europe/Berlin" << weekly(1, 2, 30) << "2024-10-27T02:30:00+02:00"
            << "2024-11-03T02:30:00+01:00";
        QTest::newRow("between the two occurrences nothing more that day")
            << "Europe/Berlin" << weekly(1, 2, 30) << "2024-10-27T02:45:00+01:00"
            << "2024-11-03T02:30:00+01:00";
        // The same moment and trigger in another zone: floating local time.
        QTest::newRow("the zone of the device decides: Berlin")
            << "Europe/Berlin" << weekly(4, 22, 0) << "2024-06-05T12:00:00Z"
            << "2024-06-05T22:00:00+02:00";
        // The same wall time is another moment here: 22:00 in Berlin is 20:00 UTC, while 22:00 in
        // New York is 02:00 UTC on the next day.
        QTest::newRow("the zone of the device decides: New York")
            << "America/New_York" << weekly(4, 22, 0) << "2024-06-05T12:00:00Z"
            << "2024-06-05T22:00:00-04:00";
        // 12:00 UTC on Wednesday is already 00:00 on Thursday in Auckland, so Wednesday 22:00
        // there has passed and the next one is June 12.
        QTest::newRow("the local date decides the weekday")
            << "Pacific/Auckland" << weekly(4, 22, 0) << "2024-06-05T12:00:00Z"
            << "2024-06-12T22:00:00+12:00";
    }

    void nextFire()
    {
        QFETCH(QString, zone);
        QFETCH(CalendarTrigger, trigger);
        QFETCH(QString, after);
        QFETCH(QString, expected);
        const QTimeZone timeZone(zone.toLatin1());
        QVERIFY(timeZone.isValid());
        const auto fire = nextFireDate(trigger, utc(after), timeZone);
        QVERIFY(fire);
        QCOMPARE(fire->toUTC(), utc(expected));
    }

    void invalidTriggersNeverFire()
    {
        const QTimeZone zone("Europe/Berlin");
        const QDateTime after = utc("2024-06-05T12:00:00Z");
        // Each trigger breaks one range and is valid otherwise: weekday 0 and 8, hour 24, minute
        // 60, second -1.
        for (const CalendarTrigger &trigger : {CalendarTrigger{0, 22, 0, 0, true}, CalendarTrigger{8, 22, 0, 0, true},
                                               CalendarTrigger{1, 24, 0, 0, true}, CalendarTrigger{1, 22, 60, 0, true},
                                               CalendarTrigger{1, 22, 0, -1, true}})
            QVERIFY(!nextFireDate(trigger, after, zone));
    }
};

QTEST_GUILESS_MAIN(NextFireDateTest)
#include "tst_nextfiredate.moc"
