#pragma once

#include "RecordingServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>

// What a push service made of a RecordingServer was sent and holds.
namespace PushRegistrations {

// The topics of a registration request.
inline QStringList topicsSent(const RecordingServer::Request &request)
{
    QStringList topics;
    for (const QJsonValue &topic :
         QJsonDocument::fromJson(request.body).object().value(QLatin1String("topics")).toArray())
        topics.append(topic.toString());
    return topics;
}

// The topics the service holds for the registration token: those of the last
// registration it took, none before it took one.
inline std::optional<QStringList> heldTopics(const RecordingServer &service, const QString &token)
{
    std::optional<QStringList> held;
    for (const auto &[request, status] : service.answered()) {
        if (request.path.endsWith(QLatin1Char('/') + token) && status >= 200 && status < 300)
            held = topicsSent(request);
    }
    return held;
}

} // namespace PushRegistrations
