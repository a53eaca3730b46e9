/*
 * Fetches the sounds of a given context into a model and derives the filter texts and the test for
 * new sounds from its objects. Until setContext() supplies a context there is no model, and both
 * work on an empty list.
 */
#include "browser/SoundsController.h"

#include "browser/SoundsScreen.h"
#include "engine/MixerEngine.h"
#include "library/Sound.h"
#include "platform/settings/UserDefaults.h"

SoundsController::SoundsController(QObject *parent)
    : QObject(parent)
{
}

void SoundsController::setContext(ObjectContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    delete m_sounds;
    m_sounds = nullptr;
    if (context) {
        m_sounds = new FetchedResultsModel(context, Sounds::fetchRequest(), this);
        m_sounds->performFetch();
    }
    // Both signals wait until the new model is fetched, so listeners find it filled, or null
    // without a context.
    emit contextChanged();
    emit soundsChanged();
}

QList<Sound *> SoundsController::fetchedSounds() const
{
    QList<Sound *> sounds;
    if (m_sounds) {
        // The cast is unchecked and relies on the request yielding only Sound objects.
        for (ManagedObject *object : m_sounds->objects())
            sounds.append(static_cast<Sound *>(object));
    }
    return sounds;
}

QStringList SoundsController::collectFilters() const
{
    return Sounds::collectFilters(fetchedSounds());
}

bool SoundsController::hasRecentlyAddedSounds() const
{
    return Sounds::hasRecentlyAddedSounds(fetchedSounds(), UserDefaults::lastSoundsUpdateDate());
}

QString SoundTexts::maximumSoundsSelectedText(const QString &soundType) const
{
    return Sounds::maximumSoundsSelectedText(fromRawValue<SoundType>(soundType).value_or(SoundType::sound));
}
