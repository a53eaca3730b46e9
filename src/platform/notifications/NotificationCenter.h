#pragma once

#include "platform/notifications/AuthorizationStatus.h"
#include "platform/notifications/Notification.h"
#include "platform/notifications/NotificationRequest.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimeZone>

#include <chrono>
#include <functional>
#include <memory>

class NotificationDelivery;
class NotificationRecords;
class NotificationSoundPlayer;

// Decides how notifications are shown while the app is in front and hears
// the user's answers. Its calls may come on any thread.
class NotificationCenterDelegate
{
public:
    virtual ~NotificationCenterDelegate() = default;

    virtual void willPresentNotification(const Notification &notification,
                                         std::function<void(NotificationPresentationOptions)> completion)
        = 0;
    virtual void didReceiveNotificationResponse(const NotificationResponse &response, std::function<void()> completion)
        = 0;
};

// The app's notification centre: the user's permission to show notifications
// and the app's pending local notification requests, both kept on disk
// across runs.
//
// Threading contract:
// - Call every function on the main thread (the QCoreApplication's).
// - The work runs on the centre's own serial queue, in the order it was asked
//   for: a removal followed by an add in the same turn leaves the add.
// - Every answer arrives later on the main thread, never inside the call that
//   asked. An answer is dropped once its context object is destroyed, so a
//   screen that has gone is never called; a null context is always answered.
//
// Permission: the status starts not determined. While it is, a request for
// authorisation asks the consent presenter once (the consentRequested signal;
// concurrent requests share the one answer) and keeps its answer as
// authorised or denied. In any other status nothing is asked and the answer is
// granted only when authorised. With no presenter connected nothing can be
// asked: the answer is not granted and the status stays not determined. The
// app's notification settings dialog
// (openAppSettings) lets the user turn notifications on or off again at any
// time.
//
// Delivery: while the app runs, a pending request's notification is shown at
// its trigger's moment through the desktop's notification server, while the
// status is authorised (see NotificationDelivery). While the app is in front
// the delegate chooses how; opening a notification reaches the delegate and
// asks for the app's window (activationRequested).
class NotificationCenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NotificationAuthorization::Status authorizationStatus READ authorizationStatus NOTIFY
                   authorizationStatusChanged)
    // Whether the status is authorised: the settings dialog's switch.
    Q_PROPERTY(bool isAuthorized READ isAuthorized NOTIFY authorizationStatusChanged)

public:
    // What the centre takes from its surroundings; tests replace each part.
    struct Dependencies
    {
        // The folder of the permission and pending-request files; empty means
        // Library/Notifications of the data root.
        QString directory;
        // The current moment, and the zone whose local time triggers follow;
        // both read again at every check.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
        std::function<QTimeZone()> timeZone = [] { return QTimeZone::systemTimeZone(); };
        // Where the notification server is, and where logind announces sleep.
        QDBusConnection sessionBus = QDBusConnection::sessionBus();
        QDBusConnection systemBus = QDBusConnection::systemBus();
        // Whether the app's window is in front; none means the running
        // application's state.
        std::function<bool()> isAppInFront{};
        // Sounds notifications the app sounds itself; none means the
        // system's audio output.
        std::function<std::unique_ptr<NotificationSoundPlayer>()> makeSoundPlayer{};
        // The longest the centre waits before it looks at the clock again.
        std::chrono::milliseconds recheckInterval{60'000};
    };

    // The centre of the current data root, made on first use and kept for
    // the whole run.
    static NotificationCenter &current();

    explicit NotificationCenter(Dependencies dependencies, QObject *parent = nullptr);
    // Finishes the work already asked for.
    ~NotificationCenter() override;

    void setDelegate(NotificationCenterDelegate *delegate);
    NotificationCenterDelegate *delegate() const;

    // Permission.
    void getNotificationSettings(QObject *context, std::function<void(const NotificationSettings &)> completion);
    // Asks the user while the status is not determined; answers whether the
    // app is authorised.
    void requestAuthorization(QObject *context, std::function<void(bool granted)> completion);

    // The status as the main thread last heard it (not determined until the
    // stored one has been read); for the settings dialog's switch.
    AuthorizationStatus authorizationStatus() const { return m_status; }
    bool isAuthorized() const { return m_status == AuthorizationStatus::Authorized; }

    // The consent presenter's answer to consentRequested ("Allow" is true).
    // Without an open request it does nothing.
    Q_INVOKABLE void answerConsent(bool allowed);
    // Opens the app's notification settings dialog: appSettingsRequested
    // reaches its presenter.
    Q_INVOKABLE void openAppSettings();
    // The settings dialog's switch: authorised or denied.
    Q_INVOKABLE void setNotificationsAllowed(bool allowed);
    // Sets any status, as the user's choice would (tests).
    void setAuthorizationStatus(AuthorizationStatus status);

    // Pending requests.
    // Adds the request, replacing a pending one of the same identifier. An
    // invalid trigger or an empty identifier is refused with a description;
    // completion (optional) hears the error, empty on success.
    void add(const NotificationRequest &request, QObject *context = nullptr,
             std::function<void(const QString &error)> completion = {});
    void removePendingNotificationRequests(const QStringList &identifiers);
    void removeAllPendingNotificationRequests();
    // In the order they were added.
    void getPendingNotificationRequests(QObject *context,
                                        std::function<void(const QList<NotificationRequest> &)> completion);

    // Shows what is due and looks again for the next fire: after the clock
    // or the time zone was changed (the centre also looks every minute).
    void reschedule();

signals:
    // A consent presenter shows "Allow" / "Don't Allow" and calls answerConsent.
    void consentRequested();
    // The settings dialog's presenter shows it; the dialog calls
    // setNotificationsAllowed.
    void appSettingsRequested();
    void authorizationStatusChanged();
    // The user opened one of the app's notifications: the app raises its window.
    void activationRequested();

private:
    struct Waiting;

    static QHash<QString, NotificationCenter *> &sharedCenters();
    // Runs what was asked for, then ends the queue's thread; once only.
    void endQueue();

    // Runs the block on the centre's queue, with the records read on first use.
    void post(std::function<void(NotificationRecords &)> block);
    // Queue side: tells the main thread the status now kept.
    void publishStatus(AuthorizationStatus status);
    // Queue side: tells the delivery the requests now pending.
    void publishPending(const NotificationRecords &records);
    void statusChanged(AuthorizationStatus status);

    const QString m_directory;
    NotificationCenterDelegate *m_delegate = nullptr;
    AuthorizationStatus m_status = AuthorizationStatus::NotDetermined;
    std::vector<Waiting> m_waitingForConsent;
    std::unique_ptr<NotificationDelivery> m_delivery;
    QThread m_queueThread;
    QObject *m_queue;
    // Lives on the queue thread, made and dropped there.
    std::unique_ptr<NotificationRecords> m_records;
};
