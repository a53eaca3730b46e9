#pragma once

#include "platform/notifications/AuthorizationStatus.h"
#include "platform/notifications/NotificationRequest.h"
#include "platform/notifications/StoredJsonFile.h"

#include <QList>
#include <QStringList>

// What the notification centre keeps across runs: the user's permission and
// the pending requests, each in its own file of one folder
// ("authorization.json", "pending-requests.json"). Every change is written
// before the call returns. Used on the centre's queue only.
class NotificationRecords
{
public:
    explicit NotificationRecords(const QString &directory);

    AuthorizationStatus status() const { return m_status; }
    void setStatus(AuthorizationStatus status);

    // In the order they were added.
    const QList<NotificationRequest> &pending() const { return m_pending; }
    // Replaces a pending request of the same identifier.
    void add(const NotificationRequest &request);
    void remove(const QStringList &identifiers);
    void removeAll();

private:
    void writePending();

    StoredJsonFile m_statusFile;
    StoredJsonFile m_pendingFile;
    AuthorizationStatus m_status = AuthorizationStatus::NotDetermined;
    QList<NotificationRequest> m_pending;
};
