#include "platform/audio/AudioThreadPriority.h"

#include "platform/LogCategories.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/resource.h>

namespace {

// Below the priority sound servers take for themselves (5), so the server's
// own thread still comes first.
constexpr int wantedRealtimePriority = 3;
// The nice level of a raised priority, as sound servers ask for their clients.
constexpr int wantedNiceLevel = -11;

const QString rtkitService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString rtkitPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
// A bus that does not answer soon is asked no longer.
constexpr int callTimeoutMs = 2000;

// One request, from the first question to the priority the thread ends with.
// Each answer arrives as an event of the thread that asked; the request ends
// itself after the last.
class PriorityRequest : public QObject
{
public:
    explicit PriorityRequest(pid_t thread)
        : m_thread(thread)
        , m_bus(QDBusConnection::systemBus())
    {
    }

    void start()
    {
        if (!m_bus.isConnected()) {
            raiseByItself(QStringLiteral("no system bus"));
            return;
        }
        property("MaxRealtimePriority", [this](const QVariant &maxPriority) {
            property("RTTimeUSecMax",
                     [this, maxPriority](const QVariant &maxTime) { askForRealtime(maxPriority, maxTime); });
        });
    }

private:
    using Answer = std::function<void(const QDBusMessage &)>;

    void call(const QString &interface, const QString &method, const QVariantList &arguments, Answer answer)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(rtkitService, rtkitPath, interface, method);
        message.setArguments(arguments);
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, callTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, answer = std::move(answer)] {
            watcher->deleteLater();
            answer(watcher->reply());
        });
    }

    void property(const char *name, std::function<void(const QVariant &)> answer)
    {
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {rtkitService, QString::fromLatin1(name)}, [answer = std::move(answer)](const QDBusMessage &reply) {
                 if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                     answer({});
                 else
                     answer(reply.arguments().constFirst().value<QDBusVariant>().variant());
             });
    }

    void askForRealtime(const QVariant &maxPriority, const QVariant &maxTime)
    {
        if (!maxPriority.isValid() || !maxTime.isValid()) {
            askForHighPriority(QStringLiteral("RealtimeKit does not answer"));
            return;
        }
        // RealtimeKit grants real time only to a process that limits how long
        // a real-time thread may run without sleeping.
        const rlim_t limit = rlim_t(maxTime.toLongLong());
        const rlimit rttime{limit, limit};
        if (setrlimit(RLIMIT_RTTIME, &rttime) != 0) {
            askForHighPriority(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        call(rtkitService, QStringLiteral("MakeThreadRealtime"),
             {quint64(m_thread), quint32(std::min(wantedRealtimePriority, maxPriority.toInt()))},
             [this](const QDBusMessage &reply) {
                 if (reply.type() == QDBusMessage::ReplyMessage) {
                     qCDebug(lcAudio, "The audio thread renders in real time.");
                     deleteLater();
                     return;
                 }
                 askForHighPriority(reply.errorMessage());
             });
    }

    void askForHighPriority(const QString &refusal)
    {
        property("MinNiceLevel", [this, refusal](const QVariant &minNice) {
            if (!minNice.isValid()) {
                raiseByItself(refusal);
                return;
            }
            call(rtkitService, QStringLiteral("MakeThreadHighPriority"),
                 {quint64(m_thread), qint32(std::max(wantedNiceLevel, minNice.toInt()))},
                 [this, refusal](const QDBusMessage &reply) {
                     if (reply.type() == QDBusMessage::ReplyMessage) {
                         qCDebug(lcAudio, "The audio thread renders at a raised priority.");
                         deleteLater();
                         return;
                     }
                     raiseByItself(refusal);
                 });
        });
    }

    void raiseByItself(const QString &refusal)
    {
        // On Linux a thread's nice level is set by its thread id.
        if (setpriority(PRIO_PROCESS, id_t(m_thread), wantedNiceLevel) == 0)
            qCDebug(lcAudio, "The audio thread renders at a raised priority.");
        else
            qCDebug(lcAudio, "The audio thread renders at the normal priority (real time: %s; raised priority: %s).",
                    qPrintable(refusal), std::strerror(errno));
        deleteLater();
    }

    const pid_t m_thread;
    const QDBusConnection m_bus;
};

} // namespace

void AudioThreadPriority::raise(pid_t thread)
{
    (new PriorityRequest(thread))->start();
}
