#pragma once

#include "engine/MixerEngine.h"
#include "library/SleepTimer.h"
#include "platform/EnvironmentService.h"
#include "platform/store/FetchedResultsModel.h"
#include "platform/store/ObjectContext.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The timers of the timer list: every SleepTimer of the context, newest first,
// live (unsaved inserts and changes show at once), and their deletion. The
// context and the engine are the environment's unless a test sets its own.
class TimerListState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext WRITE setManagedObjectContext NOTIFY
                   managedObjectContextChanged)
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY mixerEngineChanged)
    Q_PROPERTY(FetchedResultsModel *timers READ timers NOTIFY timersChanged)

public:
    explicit TimerListState(QObject *parent = nullptr);

    static FetchRequest newestFirst();

    ObjectContext *managedObjectContext() const { return m_context; }
    void setManagedObjectContext(ObjectContext *context);
    MixerEngine *mixerEngine() const { return m_mixerEngine; }
    void setMixerEngine(MixerEngine *engine) { m_mixerEngine.set(engine); }
    FetchedResultsModel *timers() const { return m_timers; }

    // Deletes the timer and saves. The chosen timer is cleared when it is
    // this one, which stops its countdown and puts the level back to full. A
    // failed save prints the standard error line; the deletion stays in the
    // context and goes out with its next save.
    Q_INVOKABLE void deleteTimer(SleepTimer *timer);

signals:
    void managedObjectContextChanged();
    void mixerEngineChanged();
    void timersChanged();

private:
    void contextSwitched();

    EnvironmentService<ObjectContext> m_context;
    EnvironmentService<MixerEngine> m_mixerEngine;
    FetchedResultsModel *m_timers = nullptr;
};
