/*
 * Keeps one process-wide token in a Guarded holder, made on first use, which both functions reach
 * through currentToken().
 */
#include "platform/hosted/IdToken.h"

#include "platform/Guarded.h"

namespace HostedServices {
namespace {

Guarded<QString> &currentToken()
{
    static Guarded<QString> token;
    return token;
}

} // namespace

void setIdToken(const QString &token)
{
    currentToken().exchange(token);
}

QString idToken()
{
    return currentToken().get();
}

} // namespace HostedServices
