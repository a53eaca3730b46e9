#include "timers/TimerListState.h"

#include "platform/console/Console.h"

TimerListState::TimerListState(QObject *parent)
    : QObject(parent)
{
}

FetchRequest TimerListState::newestFirst()
{
    FetchRequest request = SleepTimer::fetchRequest();
    request.sortDescriptors = {SortDescriptor::natural(QStringLiteral("creationDate"), false)};
    return request;
}

void TimerListState::setManagedObjectContext(ObjectContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    delete m_timers;
    m_timers = nullptr;
    if (context) {
        m_timers = new FetchedResultsModel(context, newestFirst(), this);
        QString error;
        if (!m_timers->performFetch(&error))
            Console::printError(error);
    }
    emit managedObjectContextChanged();
    emit timersChanged();
}

void TimerListState::deleteTimer(SleepTimer *timer)
{
    if (!timer || !m_context)
        return;
    m_context->deleteObject(timer);
    if (m_mixerEngine && m_mixerEngine->selectedTimer() == timer)
        m_mixerEngine->setSelectedTimer(nullptr);
    QString error;
    if (!m_context->save(&error))
        Console::printError(error);
}
