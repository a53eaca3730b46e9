/*
 * Keeps the status and the pending requests in memory and mirrors them to two JSON files. The
 * constructor loads both, after which reads are answered from memory and each change rewrites the
 * file it concerns in full.
 */
#include "platform/notifications/NotificationRecords.h"

#include <QJsonArray>

namespace {

const QString statusKey = QStringLiteral("authorizationStatus");
const QString requestsKey = QStringLiteral("requests");

} // namespace

NotificationRecords::NotificationRecords(const QString &directory)
    : m_statusFile(directory + QStringLiteral("/authorization.json"))
    , m_pendingFile(directory + QStringLiteral("/pending-requests.json"))
{
    // Status text that fromText does not know counts as not determined, so the user can be asked
    // again.
    m_status = NotificationAuthorization::fromText(m_statusFile.read().value(statusKey).toString())
                   .value_or(AuthorizationStatus::NotDetermined);
    // A stored entry that is not a whole request is skipped.
    for (const QJsonValue &entry : m_pendingFile.read().value(requestsKey).toArray()) {
        if (const auto request = requestFromJson(entry.toObject()))
            m_pending.append(*request);
    }
}

void NotificationRecords::setStatus(AuthorizationStatus status)
{
    m_status = status;
    m_statusFile.write({{statusKey, NotificationAuthorization::toText(status)}});
}

void NotificationRecords::add(const NotificationRequest &request)
{
    // A replaced request moves to the end: adding A to [A, B] gives [B, A].
    m_pending.removeIf([&](const NotificationRequest &pending) { return pending.identifier == request.identifier; });
    m_pending.append(request);
    writePending();
}

void NotificationRecords::remove(const QStringList &identifiers)
{
    // removeIf returns how many went, so unknown identifiers cause no write.
    if (m_pending.removeIf(
            [&](const NotificationRequest &pending) { return identifiers.contains(pending.identifier); }))
        writePending();
}

void NotificationRecords::removeAll()
{
    if (m_pending.isEmpty())
        return;
    m_pending.clear();
    writePending();
}

void NotificationRecords::writePending()
{
    QJsonArray requests;
    for (const NotificationRequest &request : std::as_const(m_pending))
        requests.append(toJson(request));
    m_pendingFile.write({{requestsKey, requests}});
}
