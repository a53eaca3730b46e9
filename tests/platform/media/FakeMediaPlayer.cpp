/*
 * Exports a player object on the bus and then claims its service name; the destructor gives up the
 * name before the object, so callers who find the name also find the object.
 */
#include "FakeMediaPlayer.h"

#include <QDBusMessage>

FakeMediaPlayer::FakeMediaPlayer(const QString &serviceName, const QString &status)
    : FakeMediaPlayer(QDBusConnection::connectToBus(QDBusConnection::SessionBus, serviceName), serviceName, status)
{
    // Set after the delegated constructor has stored false. Only a connection opened here is
    // closed by the destructor; one passed in stays with its caller.
    m_ownsConnection = true;
}

FakeMediaPlayer::FakeMediaPlayer(const QDBusConnection &connection, const QString &serviceName, const QString &status)
    : status(status)
    , m_connection(connection)
    , m_serviceName(serviceName)
    , m_ownsConnection(false)
{
    m_isPublished = m_connection.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), this,
                                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
        && m_connection.registerService(serviceName);
}

FakeMediaPlayer::~FakeMediaPlayer()
{
    m_connection.unregisterService(m_serviceName);
    m_connection.unregisterObject(QStringLiteral("/org/mpris/MediaPlayer2"));
    if (m_ownsConnection)
        QDBusConnection::disconnectFromBus(m_connection.name());
}

void FakeMediaPlayer::Pause()
{
    // message() is the D-Bus call being handled, so this slot has to be called over the bus for
    // the sender's name to be there.
    pausedBy.append(message().service());
    status = QStringLiteral("Paused");
}
