/*
 * Reads the token and the address from a JSON resource of the app package and checks both before
 * returning them. fromPackage loads the bytes and fromJson judges them; error must not be null and
 * is written only on failure.
 */
#include "platform/hosted/AnalyticsConfiguration.h"

#include "platform/bundle/Bundle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

std::optional<AnalyticsConfiguration> AnalyticsConfiguration::fromJson(const QByteArray &json, QString *error)
{
    // Malformed JSON or a top level that is not an object gives an empty object, and a member that
    // is not a string gives an empty text, so the checks below catch them all.
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const QString token = object.value(QStringLiteral("projectToken")).toString();
    const QUrl address(object.value(QStringLiteral("serverAddress")).toString());
    if (token.isEmpty()) {
        *error = QStringLiteral("The analytics configuration has no projectToken.");
        return std::nullopt;
    }
    if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
        || address.host().isEmpty()) {
        *error = QStringLiteral("The analytics configuration's serverAddress is not an http or https address.");
        return std::nullopt;
    }
    return AnalyticsConfiguration{token, address};
}

std::optional<AnalyticsConfiguration> AnalyticsConfiguration::fromPackage(QString *error)
{
    QFile file(Bundle::path(QStringLiteral("AnalyticsConfiguration"), QStringLiteral("json")));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The app package holds no readable AnalyticsConfiguration.json.");
        return std::nullopt;
    }
    return fromJson(file.readAll(), error);
}
