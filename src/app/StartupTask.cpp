#include "app/StartupTask.h"

#include "library/PreloadedSoundsManager.h"
#include "platform/store/ObjectContext.h"

#include <QQuickWindow>

StartupTask::StartupTask(ObjectContext *viewContext, QObject *parent)
    : QObject(parent)
    , m_viewContext(viewContext)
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
    emit finished();
}
