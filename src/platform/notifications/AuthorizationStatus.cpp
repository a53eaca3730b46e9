/*
 * Converts authorization statuses to and from their stored text, with both directions searching
 * one table so that they cannot disagree.
 */
#include "platform/notifications/AuthorizationStatus.h"

#include <array>
#include <utility>

namespace NotificationAuthorization {
namespace {

// These texts are what gets stored, so changing one makes values saved earlier unreadable. A new
// status needs a row here and a larger array size.
constexpr std::array<std::pair<Status, const char *>, 5> texts{{
    {Status::NotDetermined, "notDetermined"},
    {Status::Denied, "denied"},
    {Status::Authorized, "authorized"},
    {Status::Provisional, "provisional"},
    {Status::Ephemeral, "ephemeral"},
}};

} // namespace

QString toText(Status status)
{
    for (const auto &[candidate, text] : texts) {
        if (candidate == status)
            return QString::fromLatin1(text);
    }
    return {};
}

std::optional<Status> fromText(const QString &text)
{
    for (const auto &[status, candidate] : texts) {
        if (text == QLatin1String(candidate))
            return status;
    }
    return std::nullopt;
}

} // namespace NotificationAuthorization
