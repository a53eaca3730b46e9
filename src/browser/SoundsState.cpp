#include "browser/SoundsState.h"

#include "browser/SoundsRules.h"
#include "engine/MixerEngine.h"
#include "library/Sound.h"
#include "platform/settings/UserDefaults.h"

SoundsState::SoundsState(QObject *parent)
    : QObject(parent)
{
}

void SoundsState::setContext(ObjectContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    delete m_sounds;
    m_sounds = nullptr;
    if (context) {
        m_sounds = new FetchedResultsModel(context, SoundsRules::fetchRequest(), this);
        m_sounds->performFetch();
    }
    emit contextChanged();
    emit soundsChanged();
}

QList<Sound *> SoundsState::fetchedSounds() const
{
    QList<Sound *> sounds;
    if (m_sounds) {
        for (ManagedObject *object : m_sounds->objects())
            sounds.append(static_cast<Sound *>(object));
    }
    return sounds;
}

QStringList SoundsState::collectFilters() const
{
    return SoundsRules::collectFilters(fetchedSounds());
}

bool SoundsState::hasRecentlyAddedSounds() const
{
    return SoundsRules::hasRecentlyAddedSounds(fetchedSounds(), UserDefaults::lastSoundsUpdateDate());
}
