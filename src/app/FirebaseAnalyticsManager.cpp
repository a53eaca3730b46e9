/*
 * Logs an event from a thread-pool task, with underscores for spaces: "Played Sound" becomes
 * "Played_Sound".
 */
#include "app/FirebaseAnalyticsManager.h"

#include "platform/hosted/AnalyticsLogging.h"

#include <QThreadPool>

void FirebaseAnalyticsManager::logEvent(const QString &name)
{
    QThreadPool::globalInstance()->start([name] {
        AnalyticsLogging::logEvent(QString(name).replace(QLatin1Char(' '), QLatin1Char('_')));
    });
}
