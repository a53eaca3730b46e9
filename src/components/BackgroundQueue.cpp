/*
 * Hands out one low-priority thread pool, made on first use and never deleted, so no destructor
 * waits for its jobs at exit.
 */
#include "components/BackgroundQueue.h"

#include <QThreadPool>

QThreadPool &backgroundQueue()
{
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setThreadPriority(QThread::LowPriority);
        return made;
    }();
    return *pool;
}
