#pragma once

#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/Notification.h"
#include "platform/notifications/NotificationRequest.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimeZone>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class NotificationCenter;
class NotificationSoundPlayer;

// Shows the pending requests' notifications while the app runs: one timer is
// armed for the next fire and recomputed from the clock at every wake-up, at
// least once a minute (so a clock jump or a change of time zone is followed
// within a minute) and at once after the machine resumes from sleep. A fire
// is shown only while the app is authorised, and only when it is found on
// time: fires missed while the app was not running or the machine slept are
// not shown late. Used on the main thread only.
class NotificationDelivery : public QObject
{
    Q_OBJECT

public:
    // A fire found later than this is dropped.
    static constexpr std::chrono::seconds maximumLateness{120};

    struct Dependencies
    {
        std::function<QDateTime()> now;
        std::function<QTimeZone()> timeZone;
        QDBusConnection sessionBus;
        // Where logind announces sleep and wake-up.
        QDBusConnection systemBus;
        std::function<bool()> isAppInFront;
        std::function<std::unique_ptr<NotificationSoundPlayer>()> makeSoundPlayer;
        std::chrono::milliseconds recheckInterval;
    };

    NotificationDelivery(NotificationCenter &center, Dependencies dependencies, QObject *parent = nullptr);
    ~NotificationDelivery() override;

    // The pending requests as the centre now keeps them.
    void setPending(const QList<NotificationRequest> &pending);

    // Shows what is due and arms the timer for the next fire.
    void reschedule();

signals:
    // The user opened a notification: the app brings its window to the front.
    void activationRequested();

private slots:
    void prepareForSleep(bool isGoingToSleep);

private:
    void deliver(const NotificationRequest &request);
    void present(const NotificationRequest &request, NotificationPresentationOptions options, bool isAppInFront);
    void playSound(const QString &filePath);
    void open(uint id);

    NotificationCenter &m_center;
    Dependencies m_dependencies;
    DesktopNotifications m_desktop;
    std::unique_ptr<NotificationSoundPlayer> m_soundPlayer;
    QList<NotificationRequest> m_pending;
    // Fires up to this moment have been dealt with.
    QDateTime m_handledUntil;
    QTimer m_timer;
    // The notifications the server shows, by the server's id.
    QHash<uint, Notification> m_shown;
};
