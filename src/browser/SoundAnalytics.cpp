/*
 * Builds the property maps of the sound events and hands them to MixpanelManager. Tap and
 * favourite events are sent by direct calls, while played sounds are followed through a signal of
 * the engine.
 */
#include "browser/SoundAnalytics.h"

#include "components/MixpanelManager.h"
#include "engine/MixerEngine.h"
#include "library/Sound.h"
#include "library/SoundType.h"

QVariantMap SoundAnalytics::soundProperties(const Sound &sound)
{
    QString type = rawValue(sound.soundType());
    type[0] = type[0].toUpper();
    return {
        {QStringLiteral("Name"), sound.safeName()},
        {QStringLiteral("Type"), type},
        {QStringLiteral("Categories"), sound.safeCategories()},
        {QStringLiteral("Tags"), sound.safeTags()},
    };
}

void SoundAnalytics::trackTappedSound(const Sound &sound)
{
    MixpanelManager::track(QStringLiteral("Tapped Sound"), soundProperties(sound));
}

void SoundAnalytics::trackFavoritedSound(const Sound &sound)
{
    MixpanelManager::track(QStringLiteral("Favorited Sound"), QVariantMap{{QStringLiteral("Name"), sound.safeName()}});
}

void SoundAnalytics::reportPlayedSounds(MixerEngine &engine)
{
    // The mark is a dynamic property of the engine itself, so a second engine starts unmarked and
    // gets its own connection.
    static constexpr char marker[] = "lunavendrelReportsPlayedSounds";
    if (engine.property(marker).toBool())
        return;
    engine.setProperty(marker, true);
    // With the engine as context object, the connection needs no tile to stay alive and ends with
    // the engine.
    QObject::connect(&engine, &MixerEngine::soundPlayed, &engine, [](Sound *sound) {
        if (sound)
            MixpanelManager::track(QStringLiteral("Played Sound"), soundProperties(*sound));
    });
}
