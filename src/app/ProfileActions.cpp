#include "app/ProfileActions.h"

#include "app/ProfileRules.h"
#include "platform/device/SystemOpen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace {

// Only web pages are opened: a build setting that names anything else
// (a local file, a program's scheme) opens nothing.
void openWebPage(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty())
        Device::openURL(address);
}

} // namespace

QString ProfileActions::bedtimeReminderText(const QVariant &storedTime) const
{
    std::optional<double> time;
    if (storedTime.isValid() && !storedTime.isNull())
        time = storedTime.toDouble();
    return ProfileRules::bedtimeReminderText(time, QDateTime::currentDateTime(), QLocale());
}

int ProfileActions::bedtimeBadgeCount(bool didShowBedtimeReminderConfiguration, double appOpenCount) const
{
    return ProfileRules::bedtimeBadgeCount(didShowBedtimeReminderConfiguration, qint64(appOpenCount));
}

int ProfileActions::listBottomPadding(int selectedSoundCount) const
{
    return ProfileRules::listBottomPadding(selectedSoundCount);
}

bool ProfileActions::updateOutsideAudio(MixerEngine *engine, bool isAllowed) const
{
    return engine ? ProfileRules::updateOutsideAudio(*engine, isAllowed) : isAllowed;
}

void ProfileActions::openSupportPage() const
{
    openWebPage(QStringLiteral(LUNAVENDREL_SUPPORT_PAGE_ADDRESS));
}

void ProfileActions::openLegalPage() const
{
    openWebPage(QStringLiteral(LUNAVENDREL_LEGAL_PAGE_ADDRESS));
}

void ProfileActions::requestAppReview(QQuickItem *item) const
{
    // The desktop has no review sheet: the request leads to the maker's page,
    // and only from a window that shows.
    const QQuickWindow *window = item ? item->window() : nullptr;
    if (window && window->isVisible())
        openWebPage(QStringLiteral(LUNAVENDREL_SUPPORT_PAGE_ADDRESS));
}
