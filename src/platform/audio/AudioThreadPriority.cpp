#include "platform/audio/AudioThreadPriority.h"

#include "platform/LogCategories.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/resource.h>

namespace {

// Below the priority sound servers take for themselves (5), so the server's
// own thread still comes first.
constexpr int wantedRealtimePriority = 3;
// The nice level of a raised priority, as sound servers ask for their clients.
constexpr int wantedNiceLevel = -11;

const QString rtkitService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString rtkitPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
// A bus that does not answer soon holds up the start of playback no longer.
constexpr int callTimeoutMs = 2000;

QDBusMessage callRtkit(const QDBusConnection &bus, const QString &interface, const QString &method,
                       const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(rtkitService, rtkitPath, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, callTimeoutMs);
}

QVariant rtkitProperty(const QDBusConnection &bus, const char *name)
{
    const QDBusMessage reply = callRtkit(bus, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                         {rtkitService, QString::fromLatin1(name)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

} // namespace

void AudioThreadPriority::raise(pid_t thread)
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    QString refusal = QStringLiteral("no system bus");
    if (bus.isConnected()) {
        const QVariant maxPriority = rtkitProperty(bus, "MaxRealtimePriority");
        const QVariant maxTime = rtkitProperty(bus, "RTTimeUSecMax");
        // RealtimeKit grants real time only to a process that limits how long
        // a real-time thread may run without sleeping.
        if (maxPriority.isValid() && maxTime.isValid()) {
            const rlim_t limit = rlim_t(maxTime.toLongLong());
            const rlimit rttime{limit, limit};
            if (setrlimit(RLIMIT_RTTIME, &rttime) == 0) {
                const QDBusMessage reply
                    = callRtkit(bus, rtkitService, QStringLiteral("MakeThreadRealtime"),
                                {quint64(thread), quint32(std::min(wantedRealtimePriority, maxPriority.toInt()))});
                if (reply.type() == QDBusMessage::ReplyMessage) {
                    qCDebug(lcAudio, "The audio thread renders in real time.");
                    return;
                }
                refusal = reply.errorMessage();
            }
        } else {
            refusal = QStringLiteral("RealtimeKit does not answer");
        }
        const QVariant minNice = rtkitProperty(bus, "MinNiceLevel");
        if (minNice.isValid()) {
            const QDBusMessage reply = callRtkit(bus, rtkitService, QStringLiteral("MakeThreadHighPriority"),
                                                 {quint64(thread), qint32(std::max(wantedNiceLevel, minNice.toInt()))});
            if (reply.type() == QDBusMessage::ReplyMessage) {
                qCDebug(lcAudio, "The audio thread renders at a raised priority.");
                return;
            }
        }
    }
    // On Linux a thread's nice level is set by its thread id.
    if (setpriority(PRIO_PROCESS, id_t(thread), wantedNiceLevel) == 0) {
        qCDebug(lcAudio, "The audio thread renders at a raised priority.");
        return;
    }
    qCDebug(lcAudio, "The audio thread renders at the normal priority (real time: %s; raised priority: %s).",
            qPrintable(refusal), std::strerror(errno));
}
