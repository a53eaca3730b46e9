#pragma once

#include <QString>

// Sends bare event names to the analytics-logging client.
class FirebaseAnalyticsManager
{
public:
    FirebaseAnalyticsManager() = delete;

    // Hands the event, each blank of its name replaced by "_", to the client
    // on a background thread and returns at once.
    static void logEvent(const QString &name);
};
