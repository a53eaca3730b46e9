/*
 * Sends each tracked event one of two ways: to the newest recorder, at once on the calling thread,
 * or to the analytics client through the background queue. Recorders form a stack linked by
 * m_previous, and one mutex guards both its top and the recorded lists.
 */
#include "app/MixpanelManager.h"

#include "app/BackgroundQueue.h"
#include "platform/hosted/ProductAnalytics.h"

#include <QMutex>
#include <QThreadPool>

namespace {

QMutex recorderMutex;
AnalyticsRecorder *newestRecorder = nullptr;

} // namespace

void MixpanelManager::track(const QString &event, const std::optional<QVariantMap> &properties)
{
    if (AnalyticsRecorder::record(event, properties))
        return;
    // The task captures copies because the caller's references may be gone when it runs.
    backgroundQueue().start([event, properties] {
        if (const auto client = ProductAnalytics::mainInstance())
            client->track(event, properties);
    });
}

AnalyticsRecorder::AnalyticsRecorder()
{
    QMutexLocker locker(&recorderMutex);
    m_previous = newestRecorder;
    newestRecorder = this;
}

AnalyticsRecorder::~AnalyticsRecorder()
{
    QMutexLocker locker(&recorderMutex);
    // Unlinks by restoring the recorder below, so recorders must be destroyed newest first.
    newestRecorder = m_previous;
}

QList<AnalyticsRecorder::Event> AnalyticsRecorder::events() const
{
    QMutexLocker locker(&recorderMutex);
    return m_events;
}

void AnalyticsRecorder::clear()
{
    QMutexLocker locker(&recorderMutex);
    m_events.clear();
}

bool AnalyticsRecorder::record(const QString &event, const std::optional<QVariantMap> &properties)
{
    QMutexLocker locker(&recorderMutex);
    if (!newestRecorder)
        return false;
    newestRecorder->m_events.append({event, properties});
    return true;
}
