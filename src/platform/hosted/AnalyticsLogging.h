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

// Sends what is queued, waiting until the deadline at most (the exit), then
// stops the client; what is not sent by then stays queued for the next launch.
void finish(std::chrono::steady_clock::time_point deadline);

} // namespace AnalyticsLogging
