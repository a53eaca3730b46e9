#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Whether the user lets the app show notifications.
namespace NotificationAuthorization {
Q_NAMESPACE

enum class Status {
    // The user has not been asked yet.
    NotDetermined,
    Denied,
    Authorized,
    // Delivered quietly, without having asked (never set by the consent dialog).
    Provisional,
    // Granted for a limited time (never set by the consent dialog).
    Ephemeral,
};
Q_ENUM_NS(Status)

// The stored form of a status ("notDetermined", "denied", "authorized",
// "provisional", "ephemeral"), and back; another text gives none.
QString toText(Status status);
std::optional<Status> fromText(const QString &text);

} // namespace NotificationAuthorization

using AuthorizationStatus = NotificationAuthorization::Status;

// The app's notification settings as the centre answers them.
struct NotificationSettings
{
    AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
};
