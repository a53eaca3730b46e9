/*
 * Turns JSON text into a configuration that is either complete or absent, and holds the one copy
 * the process uses. fromFile hands the bytes it read to fromJson, which puts each member through
 * readText or readAddress and gives up at the first that fails. configure chooses the path and
 * stores whatever came out, so a failed call also clears an earlier configuration. Readers and
 * writers of the stored value share one mutex, and readers get a copy.
 */
#include "platform/hosted/ServicesConfiguration.h"

#include "platform/bundle/Bundle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

namespace {

// Refuses a missing member, a number such as 5 and "" alike, as none is a non-empty JSON string.
// On failure *out keeps its old value, and the error names the key only.
bool readText(const QJsonObject &object, const char *key, QString *out, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString() || value.toString().isEmpty()) {
        *error = QStringLiteral("The service configuration needs a non-empty text “%1”.").arg(QLatin1String(key));
        return false;
    }
    *out = value.toString();
    return true;
}

bool readAddress(const QJsonObject &object, const char *key, QUrl *out, QString *error)
{
    QString text;
    if (!readText(object, key, &text, error))
        return false;
    // Strict mode makes a malformed address invalid instead of quietly repairing it.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.hasQuery() || url.hasFragment()) {
        *error = QStringLiteral("The service configuration's “%1” is not an http or https address.")
                     .arg(QLatin1String(key));
        return false;
    }
    *out = url;
    return true;
}

QMutex &configurationMutex()
{
    static QMutex mutex;
    return mutex;
}

// The reference is to the shared value itself, so a caller must hold configurationMutex() for as
// long as it uses it.
std::optional<ServicesConfiguration> &currentConfiguration()
{
    static std::optional<ServicesConfiguration> configuration;
    return configuration;
}

} // namespace

// error must not be null: it is written without a check on failure and left alone on success.
std::optional<ServicesConfiguration> ServicesConfiguration::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A text such as "[]" parses without an error, hence the separate test for an object.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("The service configuration is not a JSON object.");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    ServicesConfiguration configuration;
    // The chain stops at the first bad member, so the error is about that one, in this order, and
    // the half-filled configuration is dropped.
    if (readText(object, "projectId", &configuration.projectId, error)
        && readText(object, "apiKey", &configuration.apiKey, error)
        && readText(object, "storageBucket", &configuration.storageBucket, error)
        && readAddress(object, "documentDatabaseAddress", &configuration.documentDatabaseAddress, error)
        && readAddress(object, "fileStorageAddress", &configuration.fileStorageAddress, error)
        && readAddress(object, "signInAddress", &configuration.signInAddress, error)
        && readAddress(object, "analyticsAddress", &configuration.analyticsAddress, error)
        && readAddress(object, "pushAddress", &configuration.pushAddress, error))
        return configuration;
    return std::nullopt;
}

std::optional<ServicesConfiguration> ServicesConfiguration::fromFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The service configuration “%1” cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // An empty file fails here as bad JSON, not as an unreadable file.
    return fromJson(file.readAll(), error);
}

// The keys must stay the same as those in fromJson. The result holds the API key in clear, so it
// does not belong in a log or message.
QByteArray ServicesConfiguration::toJson() const
{
    return QJsonDocument(QJsonObject{
                             {QStringLiteral("projectId"), projectId},
                             {QStringLiteral("apiKey"), apiKey},
                             {QStringLiteral("storageBucket"), storageBucket},
                             {QStringLiteral("documentDatabaseAddress"), documentDatabaseAddress.toString()},
                             {QStringLiteral("fileStorageAddress"), fileStorageAddress.toString()},
                             {QStringLiteral("signInAddress"), signInAddress.toString()},
                             {QStringLiteral("analyticsAddress"), analyticsAddress.toString()},
                             {QStringLiteral("pushAddress"), pushAddress.toString()},
                         })
        .toJson();
}

namespace HostedServices {

bool configure(const QString &overrideFile, QString *error)
{
    QString path = overrideFile;
    if (path.isEmpty()) {
        path = Bundle::path(QStringLiteral("ServicesConfiguration"), QStringLiteral("json"));
        if (path.isEmpty()) {
            setConfiguration(std::nullopt);
            *error = QStringLiteral("The app package holds no service configuration.");
            return false;
        }
    }
    const auto configuration = ServicesConfiguration::fromFile(path, error);
    // Stored even when it holds no value, which is what leaves the services unconfigured after a
    // failure.
    setConfiguration(configuration);
    return configuration.has_value();
}

std::optional<ServicesConfiguration> configuration()
{
    // The copy to return is made before the lock is released, so a later setConfiguration cannot
    // change what the caller holds.
    QMutexLocker locker(&configurationMutex());
    return currentConfiguration();
}

void setConfiguration(const std::optional<ServicesConfiguration> &configuration)
{
    // The mutex is not recursive: code that already holds it must not call this or
    // configuration().
    QMutexLocker locker(&configurationMutex());
    currentConfiguration() = configuration;
}

QString notConfiguredError()
{
    return QStringLiteral("The hosted services are not configured.");
}

} // namespace HostedServices
