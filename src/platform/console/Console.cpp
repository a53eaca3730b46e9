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

void write(const QString &text)
{
    QMutexLocker locker(&sinkMutex());
    if (currentSink()) {
        currentSink()(text);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

void printLine(const QString &line)
{
    write(line + QLatin1Char('\n'));
}

void printError(const QString &description)
{
    write(QStringLiteral("\n❌ Error: %1\n\n").arg(description));
}

Sink setSink(Sink sink)
{
    QMutexLocker locker(&sinkMutex());
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace Console
