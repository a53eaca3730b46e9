/*
 * Runs the app's handlers for media commands, moving a call from another thread to the
 * application's thread first. Without an application object the targets run directly on the
 * calling thread.
 */
#include "platform/media/RemoteCommandCenter.h"

#include <QCoreApplication>
#include <QThread>

RemoteCommand::RemoteCommand(QObject *parent)
    : QObject(parent)
{
}

void RemoteCommand::addTarget(Handler handler)
{
    m_targets.append(std::move(handler));
}

void RemoteCommand::perform()
{
    auto *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) {
        // The queued call holds a bare pointer to this command, so the command must still exist
        // when the event loop gets to it.
        QMetaObject::invokeMethod(
            application, [this] { runTargets(); }, Qt::QueuedConnection);
        return;
    }
    runTargets();
}

void RemoteCommand::runTargets()
{
    // A target may add another one; that one runs from the next command on.
    const auto targets = m_targets;
    for (const auto &target : targets)
        target();
}

RemoteCommandCenter::RemoteCommandCenter(QObject *parent)
    : QObject(parent)
    , m_togglePlayPause(this)
    , m_play(this)
    , m_pause(this)
{
}

RemoteCommandCenter &RemoteCommandCenter::sharedCommandCenter()
{
    static RemoteCommandCenter center;
    return center;
}
