#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// Where and as whom the app reaches its hosted services. Read from the
// "ServicesConfiguration.json" resource of the app package (its values are
// build settings) or from a file given at launch. The API key is a secret of
// the build: no message ever shows it.
struct ServicesConfiguration
{
    QString projectId;
    QString apiKey;
    QString storageBucket;
    QUrl documentDatabaseAddress; // base address of the document database
    QUrl fileStorageAddress; // base address of the file storage
    QUrl signInAddress; // base address of the sign-in service
    QUrl analyticsAddress; // base address of the analytics service
    QUrl pushAddress; // base address of the push-messaging service

    // Parses the JSON form. Every member is required and non-empty; the
    // addresses are absolute http or https addresses. On bad input returns no
    // value and sets an error that names the member, never its value.
    static std::optional<ServicesConfiguration> fromJson(const QByteArray &json, QString *error);
    static std::optional<ServicesConfiguration> fromFile(const QString &path, QString *error);
    // The JSON form that fromJson reads.
    QByteArray toJson() const;
};

// The one bootstrap call of the hosted services and the configuration it
// leaves for every client. Until it succeeds, and after it failed, there is
// no configuration and every hosted-service client fails each call at once.
namespace HostedServices {

// Configures the hosted services from the file at overrideFile, or from the
// package's "ServicesConfiguration.json" when overrideFile is empty. On
// failure the services stay unconfigured and the error is set.
bool configure(const QString &overrideFile, QString *error);

// The configuration in force, or no value when unconfigured. Safe from any
// thread.
std::optional<ServicesConfiguration> configuration();

// Installs a configuration directly, or clears it with no value (tests).
void setConfiguration(const std::optional<ServicesConfiguration> &configuration);

// The error every client reports while the services are unconfigured.
QString notConfiguredError();

} // namespace HostedServices
