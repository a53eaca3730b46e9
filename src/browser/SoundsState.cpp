/*
 * Keeps a fetched model of the context's sounds and caches what is derived from it. Changes in the
 * model only set a stale flag; the next question runs derive(), so a burst of changes costs one
 * pass over the sounds. Switching the context replaces the model and marks the cache stale before
 * any signal goes out.
 */
#include "browser/SoundsState.h"

#include "browser/SoundsRules.h"
#include "engine/MixerEngine.h"
#include "library/Sound.h"
#include "platform/settings/UserDefaults.h"
#include "platform/store/StoreEnvironment.h"

SoundsState::SoundsState(QObject *parent)
    : QObject(parent)
{
    m_context.follow(this, StoreEnvironment::instance(), &StoreEnvironment::managedObjectContext,
                     &StoreEnvironment::managedObjectContextChanged, [this] { contextSwitched(); });
}

void SoundsState::contextSwitched()
{
    ObjectContext *context = m_context;
    delete m_sounds;
    m_sounds = nullptr;
    // Set before the signals below, so a listener that asks for the chips at once gets those of
    // the new context.
    m_isDerivedStale = true;
    if (context) {
        m_sounds = new FetchedResultsModel(context, SoundsRules::fetchRequest(), this);
        m_sounds->performFetch();
        const auto markStale = [this] { m_isDerivedStale = true; };
        connect(m_sounds, &QAbstractItemModel::rowsInserted, this, markStale);
        // m_newest holds plain pointers into the model's sounds, so a removal has to mark the
        // cache stale before they are used again.
        connect(m_sounds, &QAbstractItemModel::rowsRemoved, this, markStale);
        connect(m_sounds, &QAbstractItemModel::rowsMoved, this, markStale);
        connect(m_sounds, &QAbstractItemModel::dataChanged, this, markStale);
        connect(m_sounds, &QAbstractItemModel::modelReset, this, markStale);
        connect(m_sounds, &QAbstractItemModel::layoutChanged, this, markStale);
    }
    emit managedObjectContextChanged();
    emit soundsChanged();
}

void SoundsState::derive() const
{
    if (!m_isDerivedStale)
        return;
    m_isDerivedStale = false;
    QList<Sound *> sounds;
    m_newest.clear();
    if (m_sounds) {
        sounds.reserve(m_sounds->count());
        double newest = 0;
        for (ManagedObject *object : m_sounds->objects()) {
            auto *sound = static_cast<Sound *>(object);
            sounds.append(sound);
            // The first sound is taken whatever its date, so a list with only unknown dates (0)
            // still yields one. Ties keep the earlier sound: dates 0, 50, 50 leave the second.
            if (m_newest.isEmpty() || sound->creationDateInSeconds() > newest) {
                m_newest = {sound};
                newest = sound->creationDateInSeconds();
            }
        }
    }
    // Without a model the list is empty, which also clears the chips of the former context.
    m_filters = SoundsRules::collectFilters(sounds);
}

QStringList SoundsState::collectFilters() const
{
    derive();
    return m_filters;
}

// The rule holds the more the later a sound was made: if any sound is new,
// the newest is.
bool SoundsState::hasRecentlyAddedSounds() const
{
    derive();
    return SoundsRules::hasRecentlyAddedSounds(m_newest, UserDefaults::lastSoundsUpdateDate());
}
