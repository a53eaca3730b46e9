/*
 * Keeps a fetched model of the timers in step with the current context and deletes timers through
 * that context. A context switch replaces the model as a whole, while the engine serves only to
 * let go of a deleted timer that is the chosen one.
 */
#include "timers/TimerListState.h"

#include "engine/EngineEnvironment.h"
#include "platform/console/Console.h"
#include "platform/store/StoreEnvironment.h"

TimerListState::TimerListState(QObject *parent)
    : QObject(parent)
{
    m_context.follow(this, StoreEnvironment::instance(), &StoreEnvironment::managedObjectContext,
                     &StoreEnvironment::managedObjectContextChanged, [this] { contextSwitched(); });
    m_mixerEngine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                         &EngineEnvironment::mixerEngineChanged, [this] { emit mixerEngineChanged(); });
}

FetchRequest TimerListState::newestFirst()
{
    FetchRequest request = SleepTimer::fetchRequest();
    request.sortDescriptors = {SortDescriptor::natural(QStringLiteral("creationDate"), false)};
    return request;
}

void TimerListState::setManagedObjectContext(ObjectContext *context)
{
    m_context.set(context);
}

void TimerListState::contextSwitched()
{
    ObjectContext *context = m_context;
    // The model was built on the previous context, so it is removed now and not left for the
    // parent to destroy.
    delete m_timers;
    m_timers = nullptr;
    if (context) {
        m_timers = new FetchedResultsModel(context, newestFirst(), this);
        QString error;
        // A failed fetch is printed, but the model stays in place and both signals still go out.
        if (!m_timers->performFetch(&error))
            Console::printError(error);
    }
    // Sent once m_timers fits the new context, so a handler that reads timers does not meet the
    // old model.
    emit managedObjectContextChanged();
    emit timersChanged();
}

void TimerListState::deleteTimer(SleepTimer *timer)
{
    if (!timer || !m_context)
        return;
    m_context->deleteObject(timer);
    // Cleared ahead of the save, so the engine has dropped the record before the deletion is
    // written.
    if (m_mixerEngine && m_mixerEngine->selectedTimer() == timer)
        m_mixerEngine->setSelectedTimer(nullptr);
    QString error;
    if (!m_context->save(&error))
        Console::printError(error);
}
