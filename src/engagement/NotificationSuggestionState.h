#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ViewClock;

// The steps of the notification suggestion sheet: it records each time it is
// shown, "Maybe Later" closes it, "Enable Now" asks for the permission and,
// on a grant, registers for remote notifications, subscribes the three
// push topics and switches the master and the topic flags on. The sheet closes when closeRequested arrives.
class NotificationSuggestionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Dependencies
    {
        // None means the wall clock.
        ViewClock *clock = nullptr;
        // Subscribes the device to a push topic; none means the push-messaging client.
        std::function<void(const QString &topic)> subscribe;
    };

    explicit NotificationSuggestionState(QObject *parent = nullptr);
    explicit NotificationSuggestionState(Dependencies dependencies, QObject *parent = nullptr);

    // Stores the current time under "lastDateNotificationSuggestionSheetWasShown".
    Q_INVOKABLE void recordShown();
    // "Maybe Later".
    Q_INVOKABLE void dismissSuggestion();
    // "Enable Now": the answers of the notification centre reach this object
    // only while it lives; at any status but not determined the sheet stays.
    Q_INVOKABLE void enableNotifications();

signals:
    void closeRequested();

private:
    ViewClock &m_clock;
    std::function<void(const QString &topic)> m_subscribe;
};
