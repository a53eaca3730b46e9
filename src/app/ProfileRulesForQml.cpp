#include "app/ProfileRulesForQml.h"

#include "app/ProfileRules.h"
#include "platform/device/PageAddresses.h"
#include "platform/device/ReviewRequest.h"

QString ProfileRulesForQml::bedtimeReminderText(const QVariant &storedTime) const
{
    std::optional<double> time;
    if (storedTime.isValid() && !storedTime.isNull())
        time = storedTime.toDouble();
    return ProfileRules::bedtimeReminderText(time, QDateTime::currentDateTime(), QLocale());
}

bool ProfileRulesForQml::updateOutsideAudio(MixerEngine *engine, bool isAllowed) const
{
    return engine ? ProfileRules::updateOutsideAudio(*engine, isAllowed) : isAllowed;
}

// Only http(s) pages are opened: a build setting that names anything else
// (a local file, a program's scheme) opens nothing.
void ProfileRulesForQml::openSupportPage() const
{
    Device::openWebAddress(PageAddresses::supportPage());
}

void ProfileRulesForQml::openLegalPage() const
{
    Device::openWebAddress(PageAddresses::legalPage());
}
