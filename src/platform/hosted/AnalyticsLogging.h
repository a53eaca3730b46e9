#pragma once

#include <QString>

// The analytics-logging client of the hosted services: bare event names,
// queued and sent like the product-analytics events (same ingestion format,
// the project id as the token) to the hosted analytics address. Until the
// hosted services are configured an event is dropped.
namespace AnalyticsLogging {

// Callable from any thread; never blocks on the network.
void logEvent(const QString &name);

// Stops the client (the exit): what it was handed is written to its queue,
// which the next launch sends.
void finish();

} // namespace AnalyticsLogging
