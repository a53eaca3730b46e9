#pragma once

#include "platform/EnvironmentService.h"
#include "platform/store/ObjectContext.h"
#include "timers/NewTimer.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The values of the timer creation screen, from the moment it opens until
// "Create" stores them. The kind and the action are the enumerations' cases
// (TimerType.Countdown, TimerAction.StopSounds in QML).
class TimerCreationState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The environment's unless a test sets its own.
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext WRITE setManagedObjectContext NOTIFY
                   managedObjectContextChanged)
    Q_PROPERTY(float fadeOutDurationInSeconds READ fadeOutDurationInSeconds WRITE setFadeOutDurationInSeconds NOTIFY
                   fadeOutDurationInSecondsChanged)
    Q_PROPERTY(
        double durationInSeconds READ durationInSeconds WRITE setDurationInSeconds NOTIFY durationInSecondsChanged)
    Q_PROPERTY(QDateTime timerDate READ timerDate WRITE setTimerDate NOTIFY timerDateChanged)
    Q_PROPERTY(int selectedTimerType READ selectedTimerType WRITE setSelectedTimerType NOTIFY selectedTimerTypeChanged)
    Q_PROPERTY(
        int selectedTimerAction READ selectedTimerAction WRITE setSelectedTimerAction NOTIFY selectedTimerActionChanged)
    Q_PROPERTY(QString timerName READ timerName NOTIFY timerNameChanged)

public:
    explicit TimerCreationState(QObject *parent = nullptr);

    ObjectContext *managedObjectContext() const { return m_context; }
    void setManagedObjectContext(ObjectContext *context) { m_context.set(context); }

    float fadeOutDurationInSeconds() const { return m_timer.fadeOutDurationInSeconds; }
    void setFadeOutDurationInSeconds(float seconds);
    double durationInSeconds() const { return m_timer.durationInSeconds; }
    void setDurationInSeconds(double seconds);
    QDateTime timerDate() const { return m_timer.timerDate; }
    void setTimerDate(const QDateTime &date);
    int selectedTimerType() const { return int(m_timer.timerType); }
    void setSelectedTimerType(int type);
    int selectedTimerAction() const { return int(m_timer.timerAction); }
    void setSelectedTimerAction(int action);
    QString timerName() const;

    // Stores the timer in the view context and saves it.
    Q_INVOKABLE void createTimer();

    // The hour and the minute of the clock wheel, set on `timerDate`'s day.
    Q_INVOKABLE void setTimerTime(int hour, int minute);

signals:
    void managedObjectContextChanged();
    void fadeOutDurationInSecondsChanged();
    void durationInSecondsChanged();
    void timerDateChanged();
    void selectedTimerTypeChanged();
    void selectedTimerActionChanged();
    void timerNameChanged();

private:
    static QDateTime now();

    EnvironmentService<ObjectContext> m_context;
    NewTimer m_timer;
};
