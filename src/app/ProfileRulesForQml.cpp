/*
 * Passes QML's stored bedtime to the shared rule, turning an undefined or null value into no time.
 */
#include "app/ProfileRulesForQml.h"

#include "app/ProfileRules.h"

QString ProfileRulesForQml::bedtimeReminderText(const QVariant &storedTime) const
{
    std::optional<double> time;
    if (storedTime.isValid() && !storedTime.isNull())
        time = storedTime.toDouble();
    return ProfileRules::bedtimeReminderText(time, QDateTime::currentDateTime(), QLocale());
}
