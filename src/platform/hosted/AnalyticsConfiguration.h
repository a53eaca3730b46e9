#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The product-analytics project of the build: its 16-character project token
// and the ingestion address, from the "AnalyticsConfiguration.json" resource
// of the app package (both are build settings). The token is a secret of the
// build: no message shows it.
struct AnalyticsConfiguration
{
    QString projectToken;
    QUrl serverAddress;

    // Parses the JSON form ({"projectToken": ..., "serverAddress": ...}). On
    // bad input returns no value and sets an error that names the member,
    // never its value.
    static std::optional<AnalyticsConfiguration> fromJson(const QByteArray &json, QString *error);

    // The package's configuration.
    static std::optional<AnalyticsConfiguration> fromPackage(QString *error);
};
