#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Messaging;
class NotificationCenter;

// The rules of the notification settings screen: the master switch
// "areNotificationsEnabled", tied to the notification permission and the
// registration for remote notifications, and three topic switches, each tied
// to one push topic. Main thread only.
//
// The switches write the stored flags themselves; while the screen lives,
// each real change of a flag runs its handler, whoever wrote it (a tap, an
// answer of the notification centre, the sync on showing). Writing the value
// already stored runs nothing. The centre's answers are applied to the stored
// flag even after the screen has gone; only the alert needs the screen.
class NotificationsSettingsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShowingNotificationsAreDisabledAlert READ isShowingNotificationsAreDisabledAlert WRITE
                   setShowingNotificationsAreDisabledAlert NOTIFY isShowingNotificationsAreDisabledAlertChanged)

public:
    // A topic switch: the settings key of its flag and its push topic.
    struct Topic
    {
        QString key;
        QString topic;
    };
    // In display order.
    static const QList<Topic> &topics();

    // What the screen takes from its surroundings; tests replace each part.
    struct Dependencies
    {
        // None means NotificationCenter::current().
        NotificationCenter *notificationCenter = nullptr;
        // None means Messaging::messaging().
        Messaging *messaging = nullptr;
    };

    explicit NotificationsSettingsState(QObject *parent = nullptr);
    explicit NotificationsSettingsState(Dependencies dependencies, QObject *parent = nullptr);

    bool isShowingNotificationsAreDisabledAlert() const { return m_isShowingNotificationsAreDisabledAlert; }
    void setShowingNotificationsAreDisabledAlert(bool isShowing);

    // Each time the screen is shown: the master goes off unless the app is
    // authorised; it is never switched on here.
    Q_INVOKABLE void syncWithSystemSettings();

signals:
    void isShowingNotificationsAreDisabledAlertChanged();

private:
    void handleStoredChange(const QString &key);
    void handleNotificationsToggle();
    void updateTopicSubscription(const QString &topic, bool isOn);

    NotificationCenter &center() const;
    Messaging &messaging() const;

    Dependencies m_dependencies;
    // The last value seen of each flag, so that only real changes count.
    QHash<QString, bool> m_seen;
    bool m_isShowingNotificationsAreDisabledAlert = false;
};
