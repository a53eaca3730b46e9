#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

// A client of the desktop's notification server (org.freedesktop.Notifications
// on the session bus). Calls never block: the server answers later on the
// main thread. Only the server's own signals are heard.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    // The app's name as notifications show it.
    static inline const QString appName = QStringLiteral("Lunavendrel");

    explicit DesktopNotifications(QDBusConnection bus, QObject *parent = nullptr);

    struct Shown
    {
        QString title;
        QString body;
        // A sound the server plays when it can; empty for none.
        QString soundFile;
    };

    // Asks the server what it can do, then shows the notification with its
    // default action. `done` hears the server's id (0 when nothing was shown)
    // and whether the server plays the sound.
    void show(const Shown &notification, std::function<void(uint id, bool playsSound)> done);

signals:
    // The user clicked the notification of that id.
    void defaultActionInvoked(uint id);
    void closed(uint id);

private slots:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    void notify(const Shown &notification, const QStringList &capabilities,
                std::function<void(uint id, bool playsSound)> done);

    QDBusConnection m_bus;
};
