#pragma once

#include <QList>
#include <QObject>

#include <functional>

// One command that the desktop's media controls can send to the app. Targets
// are added for the whole run and always run on the main thread.
class RemoteCommand : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit RemoteCommand(QObject *parent = nullptr);

    void addTarget(Handler handler);

    // Runs every target, in the order they were added. Called from another
    // thread, the targets run later on the main thread.
    void perform();

private:
    void runTargets();

    QList<Handler> m_targets;
};

// The commands the app answers: the desktop's play/pause toggle (media keys,
// MPRIS PlayPause) and its play and pause (MPRIS Play, Pause and Stop).
class RemoteCommandCenter : public QObject
{
    Q_OBJECT

public:
    explicit RemoteCommandCenter(QObject *parent = nullptr);

    // The command centre the app talks to.
    static RemoteCommandCenter &sharedCommandCenter();

    RemoteCommand &togglePlayPauseCommand() { return m_togglePlayPause; }
    RemoteCommand &playCommand() { return m_play; }
    RemoteCommand &pauseCommand() { return m_pause; }

private:
    RemoteCommand m_togglePlayPause;
    RemoteCommand m_play;
    RemoteCommand m_pause;
};
