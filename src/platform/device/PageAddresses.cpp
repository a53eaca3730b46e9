/*
 * Answers each getter by looking up one key in a JSON file of the app's bundle.
 */
#include "platform/device/PageAddresses.h"

#include "platform/bundle/Bundle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace PageAddresses {
namespace {

// Read at every use: the package folder can change in tests.
QString page(const QString &key)
{
    QFile file(Bundle::path(QStringLiteral("PageAddresses"), QStringLiteral("json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Failures need no check of their own: malformed JSON gives a null document with an empty
    // object, and a missing key or a value that is not a string reads as an empty text.
    return QJsonDocument::fromJson(file.readAll()).object().value(key).toString();
}

} // namespace

QString supportPage()
{
    return page(QStringLiteral("supportPageAddress"));
}

QString legalPage()
{
    return page(QStringLiteral("legalPageAddress"));
}

QString reviewPage()
{
    return page(QStringLiteral("reviewPageAddress"));
}

QString writeReviewPage()
{
    return page(QStringLiteral("writeReviewPageAddress"));
}

} // namespace PageAddresses
