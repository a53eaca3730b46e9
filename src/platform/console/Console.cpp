/*
 * Sends each print through one function that hands the text to the installed sink or, without one,
 * writes it as UTF-8 to the given stream and flushes it. One mutex covers both the choice and the
 * output, so texts from different threads do not mix.
 */
#include "platform/console/Console.h"

#include <QMutex>

#include <cstdio>

namespace Console {
namespace {

QMutex &sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

Sink &currentSink()
{
    static Sink sink;
    return sink;
}

void write(std::FILE *stream, const QString &text)
{
    // Held while the sink runs, so a sink must not print or call setSink: the mutex is not
    // recursive and the thread would wait for itself.
    QMutexLocker locker(&sinkMutex());
    if (currentSink()) {
        currentSink()(text);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void printLine(const QString &line)
{
    write(stderr, line + QLatin1Char('\n'));
}

void printError(const QString &description)
{
    write(stderr, QStringLiteral("\n❌ Error: %1\n\n").arg(description));
}

void printOutput(const QString &line)
{
    write(stdout, line + QLatin1Char('\n'));
}

Sink setSink(Sink sink)
{
    QMutexLocker locker(&sinkMutex());
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace Console
