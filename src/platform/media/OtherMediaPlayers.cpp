/*
 * Pauses other players through a chain of asynchronous calls: ListNames gives the bus names, then
 * for each matching name GetNameOwner, a read of PlaybackStatus and, if it is playing, Pause.
 * Every step goes through whenAnswered, which counts the calls still open and reports when the
 * count falls back to zero.
 */
#include "platform/media/OtherMediaPlayers.h"

#include "platform/media/MprisPlayer.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

OtherMediaPlayers::OtherMediaPlayers(const QDBusConnection &connection, const QString &namePrefix, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_namePrefix(namePrefix)
{
}

namespace {

QDBusMessage busCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

} // namespace

void OtherMediaPlayers::pauseThosePlaying()
{
    // Without a connection no call is counted, so finishedAsking is not emitted either.
    if (!m_connection.isConnected())
        return;
    whenAnswered(busCall(QStringLiteral("ListNames")), [this](const QDBusMessage &reply) {
        for (const QString &name : reply.arguments().value(0).toStringList()) {
            if (name.startsWith(m_namePrefix))
                pauseIfOtherAndPlaying(name);
        }
    });
}

void OtherMediaPlayers::pauseIfOtherAndPlaying(const QString &name)
{
    QDBusMessage owner = busCall(QStringLiteral("GetNameOwner"));
    owner << name;
    whenAnswered(owner, [this](const QDBusMessage &reply) {
        const QString player = reply.arguments().value(0).toString();
        // An empty owner leaves nobody to ask, and our own unique name means the app's entry,
        // which must not pause itself.
        if (player.isEmpty() || player == m_connection.baseService())
            return;
        // Addressed by unique name, so the status read and the Pause reach the same connection
        // even if the well-known name changes hands in between.
        QDBusMessage status = QDBusMessage::createMethodCall(
            player, MprisPlayer::objectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        status << MprisPlayer::playerInterface << QStringLiteral("PlaybackStatus");
        whenAnswered(status, [this, player](const QDBusMessage &reply) {
            if (reply.arguments().value(0).value<QDBusVariant>().variant().toString() != QLatin1String("Playing"))
                return;
            whenAnswered(QDBusMessage::createMethodCall(player, MprisPlayer::objectPath, MprisPlayer::playerInterface,
                                                        QStringLiteral("Pause")),
                         [](const QDBusMessage &) {});
        });
    });
}

void OtherMediaPlayers::whenAnswered(const QDBusMessage &call, std::function<void(const QDBusMessage &reply)> answered)
{
    ++m_pendingCalls;
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, answered = std::move(answered)](QDBusPendingCallWatcher *pending) {
                pending->deleteLater();
                // An error ends the chain for that player only; the call is still counted as
                // finished below.
                if (!pending->isError())
                    answered(pending->reply());
                // Counted down after the handler, whose follow-up calls have by then raised the
                // count. With one ListNames open and two matching names, it goes 1, 3, 2, so
                // finishedAsking cannot come between two steps.
                if (--m_pendingCalls == 0)
                    emit finishedAsking();
            });
}
