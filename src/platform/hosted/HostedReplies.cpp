/*
 * Builds the hosted-service clients' requests and turns a finished reply into one error text. A
 * caller joins an address, wraps it in a request with the current id token and later hands the
 * reply to failure(). The quitting flag is shared by the whole process and stays set once raised.
 */
#include "platform/hosted/HostedReplies.h"

#include "platform/hosted/IdToken.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <atomic>

namespace HostedReplies {
namespace {

std::atomic<bool> quitting = false;

} // namespace

QNetworkRequest request(const QUrl &url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    const QString token = HostedServices::idToken();
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return request;
}

QUrl address(const QUrl &base, const QByteArray &encodedPath, const QByteArray &encodedQuery)
{
    // Joining encoded bytes keeps an escape such as %2F in the path intact. The base loses its
    // trailing slash first, so a base path of /api/ and v1/x give /api/v1/x.
    QByteArray text = base.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
    text += '/' + encodedPath;
    if (!encodedQuery.isEmpty())
        text += '?' + encodedQuery;
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

bool hasSuccessStatus(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

QString failure(const QNetworkReply *reply, const QString &service, const QString &serverMessage)
{
    // The HTTP status is looked at before reply->error(), because Qt reports a 404 or 503 as a
    // network error too. A 2xx reply that broke off midway gets past this test and is caught by
    // the error check below.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !hasSuccessStatus(reply)) {
        QString text = QStringLiteral("The %1 answered with HTTP status %2.").arg(service).arg(status.toInt());
        if (!serverMessage.isEmpty())
            text += QLatin1Char(' ') + serverMessage;
        return text;
    }
    if (reply->error() == QNetworkReply::NoError)
        return {};
    // Qt's own texts may quote the address, and with it the API key.
    QString reason = reply->errorString();
    const QUrl url = reply->url();
    const QString redacted = url.toString(QUrl::RemoveQuery);
    for (const QString &form : {url.toString(), url.toDisplayString(), QString::fromUtf8(url.toEncoded())})
        reason.replace(form, redacted);
    return QStringLiteral("The %1 could not be reached: %2").arg(service, reason);
}

void abortRequestsOnQuit(QNetworkAccessManager *network)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    QObject::connect(application, &QCoreApplication::aboutToQuit, network, [network] {
        // The flag goes up before the aborts: abort() emits finished at once, and a handler that
        // asks for more must already find isQuitting() true.
        quitting = true;
        for (QNetworkReply *reply : network->findChildren<QNetworkReply *>())
            reply->abort();
    });
}

bool isQuitting()
{
    return quitting;
}

QString quittingError()
{
    return QStringLiteral("The app is quitting.");
}

} // namespace HostedReplies
