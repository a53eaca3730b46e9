/*
 * Puts a review request through two gates: it must come from a tap in a visible window, and its
 * address must pass isWebAddress. What passes goes to the replaceable opener, or to openURL when
 * none is set.
 */
#include "platform/device/ReviewRequest.h"

#include "platform/device/PageAddresses.h"
#include "platform/device/SystemOpen.h"

#include <QUrl>
#include <QWindow>

namespace Device {
namespace {

std::function<void(const QString &)> &addressOpener()
{
    static std::function<void(const QString &)> opener;
    return opener;
}

} // namespace

void openWebAddress(const QString &address)
{
    if (!isWebAddress(address))
        return;
    if (addressOpener())
        addressOpener()(address);
    else
        openURL(address);
}

void requestReview(const QWindow *window, ReviewRequestKind kind)
{
    if (kind == ReviewRequestKind::unasked || !window || !window->isVisible())
        return;
    // An empty page address fails the web address check, so nothing opens when the package names
    // no review page.
    openWebAddress(PageAddresses::reviewPage());
}

bool isWebAddress(const QString &address)
{
    // Strict parsing rejects malformed text that the default tolerant mode would try to repair.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void setAddressOpener(std::function<void(const QString &address)> opener)
{
    addressOpener() = std::move(opener);
}

} // namespace Device
