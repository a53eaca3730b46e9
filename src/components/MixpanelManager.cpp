/*
 * Sends a usage event to the newest recorder if there is one, else to a background task. Recorders
 * form a stack through their link to the previous one, so they must be destroyed in reverse order
 * of creation.
 */
#include "components/MixpanelManager.h"

#include "components/BackgroundQueue.h"
#include "platform/hosted/ProductAnalytics.h"

#include <QMutex>
#include <QThreadPool>

namespace {

// Guards the pointer below and the event list of each recorder.
QMutex recorderMutex;
AnalyticsRecorder *currentRecorder = nullptr;

} // namespace

void MixpanelManager::track(const QString &event, const std::optional<QVariantMap> &properties)
{
    {
        QMutexLocker locker(&recorderMutex);
        if (currentRecorder) {
            currentRecorder->m_events.append({event, properties});
            return;
        }
    }
    // The client is looked up when the task runs; with none by then, the event is dropped.
    backgroundQueue().start([event, properties] {
        if (const auto client = ProductAnalytics::mainInstance())
            client->track(event, properties);
    });
}

AnalyticsRecorder::AnalyticsRecorder()
{
    QMutexLocker locker(&recorderMutex);
    m_previous = std::exchange(currentRecorder, this);
}

AnalyticsRecorder::~AnalyticsRecorder()
{
    QMutexLocker locker(&recorderMutex);
    currentRecorder = m_previous;
}

QList<AnalyticsRecorder::Event> AnalyticsRecorder::events() const
{
    QMutexLocker locker(&recorderMutex);
    // The copy is made under the lock, so later events do not change it.
    return m_events;
}

void AnalyticsRecorder::clear()
{
    QMutexLocker locker(&recorderMutex);
    m_events.clear();
}
