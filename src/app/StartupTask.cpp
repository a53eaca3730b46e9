#include "app/StartupTask.h"

#include "library/FirebaseManager.h"
#include "library/PreloadedSoundsManager.h"
#include "platform/store/ObjectContext.h"

#include <QQuickWindow>

StartupTask::StartupTask(ObjectContext *viewContext, FirebaseManager *firebaseManager, QObject *parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_firebaseManager(firebaseManager)
{
}

void StartupTask::startAfterFirstFrame(QQuickWindow *window)
{
    // The frame is swapped on the render thread; the task runs on ours.
    connect(window, &QQuickWindow::frameSwapped, this, &StartupTask::run,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void StartupTask::run()
{
    if (m_viewContext)
        PreloadedSoundsManager::shared().loadPreloadedSounds(*m_viewContext);
    if (!m_viewContext || !m_firebaseManager) {
        emit finished();
        return;
    }
    m_firebaseManager->syncSounds(m_viewContext).then(this, [this] { emit finished(); });
}
