#pragma once

#include <QString>

// The signed-in user's id token, which the hosted-service clients send as the
// bearer token. Empty while signed out. Safe from any thread; never printed.
namespace HostedServices {

void setIdToken(const QString &token);
QString idToken();

} // namespace HostedServices
