#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

// A bus of the test's own, so that nothing else on the machine's session bus
// sees or sends notifications.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    // Empty when no bus could be started.
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// The desktop's notification server, played by the test: it records what it
// is asked to show and can invoke a notification's action.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown
    {
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    // Owns the notification service on its own connection to the bus.
    explicit NotificationServer(const QString &busAddress);
    ~NotificationServer() override;

    bool isServing() const { return m_isServing; }

    QStringList capabilities;
    QList<Shown> shown;

    // Sends ActionInvoked for the notification of that id.
    void invokeAction(uint id, const QString &actionKey);

public slots:
    QStringList GetCapabilities();
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    void CloseNotification(uint id);

private:
    QDBusConnection m_bus;
    bool m_isServing = false;
};
