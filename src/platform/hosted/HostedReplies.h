#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// What the hosted-service clients share about requests and replies.
namespace HostedReplies {

// A request to url with the signed-in user's bearer token when there is one
// and the given inactivity limit.
QNetworkRequest request(const QUrl &url, int transferTimeoutMs);

// "<base address>/<encoded path>" with the query, the path appended to
// whatever path the base address has. encodedPath is already percent-encoded.
QUrl address(const QUrl &base, const QByteArray &encodedPath, const QByteArray &encodedQuery = {});

// Whether the reply carries an HTTP status of 200 to 299.
bool hasSuccessStatus(const QNetworkReply *reply);

// The reason a finished reply failed, for the error line, or an empty text
// when it succeeded. The request's address, which carries the API key, is
// never part of it. serverMessage is the error text the service sent, if any.
QString failure(const QNetworkReply *reply, const QString &service, const QString &serverMessage = {});

// Nothing may keep a quitting app waiting for the network: from the
// application's aboutToQuit on, the network's open requests are aborted (a
// download in progress leaves no file behind) and isQuitting() holds, so the
// clients fail new calls at once with quittingError().
void abortRequestsOnQuit(QNetworkAccessManager *network);
bool isQuitting();
QString quittingError();

} // namespace HostedReplies
