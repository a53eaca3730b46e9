#pragma once

#include "platform/notifications/NotificationCenter.h"

#include <QJSEngine>
#include <QQmlEngine>

// The app's notification centre in QML, for the consent dialog and the app's
// notification settings dialog that present its questions.
struct NotificationCenterForQml
{
    Q_GADGET
    QML_FOREIGN(NotificationCenter)
    QML_NAMED_ELEMENT(NotificationCenter)
    QML_SINGLETON

public:
    static NotificationCenter *create(QQmlEngine *, QJSEngine *)
    {
        NotificationCenter *center = &NotificationCenter::current();
        QJSEngine::setObjectOwnership(center, QJSEngine::CppOwnership);
        return center;
    }
};

// The permission's statuses in QML: NotificationAuthorization.NotDetermined,
// .Denied, .Authorized, .Provisional, .Ephemeral.
namespace NotificationAuthorizationForQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(NotificationAuthorization)
enum Status {
    NotDetermined = int(AuthorizationStatus::NotDetermined),
    Denied = int(AuthorizationStatus::Denied),
    Authorized = int(AuthorizationStatus::Authorized),
    Provisional = int(AuthorizationStatus::Provisional),
    Ephemeral = int(AuthorizationStatus::Ephemeral),
};
Q_ENUM_NS(Status)
} // namespace NotificationAuthorizationForQml
