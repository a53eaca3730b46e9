#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a log-out, `kill`, Ctrl+C, a closed
// terminal) into a call on the main thread's event loop, so the process ends
// through its own exit path instead of dying with changes unwritten. The
// handler only writes the signal's number into a pipe; everything else runs
// on the main thread. One instance at a time; the signals' earlier handling
// comes back when it goes.
class TerminationSignals : public QObject
{
public:
    explicit TerminationSignals(std::function<void(int signal)> terminate, QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    void readSignal();

    std::function<void(int signal)> m_terminate;
    QSocketNotifier *m_notifier = nullptr;
};
