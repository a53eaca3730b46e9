/*
 * Carries a signal from the handler to the main thread through a non-blocking pipe: the handler
 * writes one byte, a socket notifier wakes the event loop, and the reader passes the number to the
 * callback. The pipe and the saved actions are shared by the whole process, because a plain signal
 * handler has no object to reach them through.
 */
#include "app/TerminationSignals.h"

#include "platform/LogCategories.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe's ends: the handler writes, the main thread reads.
int pipeEnds[2] = {-1, -1};
struct sigaction previousActions[handledSignals.size()];

void writeSignal(int signal)
{
    // The interrupted code may be about to look at errno, which the write can change.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal the main thread has yet to read.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int signal)> terminate, QObject *parent)
    : QObject(parent)
    , m_terminate(std::move(terminate))
{
    // On failure no handler is installed and the notifier stays null, which tells the destructor
    // there is nothing to undo.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcApp, "The termination signals cannot be handled: no pipe.");
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t index = 0; index < handledSignals.size(); ++index)
        ::sigaction(handledSignals[index], &action, &previousActions[index]);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The old actions return before the pipe closes, so the handler cannot write to a closed
    // descriptor.
    for (size_t index = 0; index < handledSignals.size(); ++index)
        ::sigaction(handledSignals[index], &previousActions[index], nullptr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::readSignal()
{
    // Takes one signal per activation; bytes still in the pipe activate the notifier again.
    unsigned char number = 0;
    if (::read(pipeEnds[0], &number, 1) == 1 && m_terminate)
        m_terminate(number);
}
