#include "platform/hosted/IdToken.h"

#include <QMutex>

namespace HostedServices {
namespace {

QMutex &tokenMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &currentToken()
{
    static QString token;
    return token;
}

} // namespace

void setIdToken(const QString &token)
{
    QMutexLocker locker(&tokenMutex());
    currentToken() = token;
}

QString idToken()
{
    QMutexLocker locker(&tokenMutex());
    return currentToken();
}

} // namespace HostedServices
