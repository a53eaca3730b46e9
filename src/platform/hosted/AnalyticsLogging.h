#pragma once

#include <QString>

#include <chrono>

// The analytics-logging client of the hosted services: bare event names,
// queued and sent like the product-analytics events (same ingestion format,
// the project id as the token) to the hosted analytics address. Until the
// hosted services are configured an event is dropped.
namespace AnalyticsLogging {

// Callable from any thread; never blocks on the network.
void logEvent(const QString &name);

// Sends what is queued, waiting at most timeout (the exit), then stops the client.
void finish(std::chrono::milliseconds timeout);

} // namespace AnalyticsLogging
