/*
 * Queues an event name for logging; the task holds its own copy, so the caller's string may go
 * before it runs.
 */
#include "components/FirebaseAnalyticsManager.h"

#include "components/BackgroundQueue.h"
#include "platform/hosted/AnalyticsLogging.h"

#include <QThreadPool>

void FirebaseAnalyticsManager::logEvent(const QString &name)
{
    backgroundQueue().start(
        [name] { AnalyticsLogging::logEvent(QString(name).replace(QLatin1Char(' '), QLatin1Char('_'))); });
}
