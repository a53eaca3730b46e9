/*
 * Supplies the titles, limits, filters and row texts of the sections, one per sound type. The
 * static methods hold the rules, and limits come from the engine's constants, so the shown figure
 * follows them. The methods for a section's contents filter what the caller passes in and keep no
 * state.
 */
#include "mixes/SoundTypeSectionRules.h"

#include "components/CatalogueTextRules.h"
#include "engine/MixerEngine.h"

QString SoundTypeSectionRules::title(SoundType type)
{
    switch (type) {
    case SoundType::music:
        return tr("Music");
    case SoundType::brainwave:
        return tr("Brainwave");
    case SoundType::sound:
        // Leaves the switch for the shared return, which also covers a value outside the enum;
        // having no default label lets compilers warn about an unhandled new type.
        break;
    }
    return tr("Sounds");
}

int SoundTypeSectionRules::limit(SoundType type)
{
    switch (type) {
    case SoundType::music:
        return MixerEngine::maximumMusic;
    case SoundType::brainwave:
        return MixerEngine::maximumBrainwaves;
    case SoundType::sound:
        break;
    }
    return MixerEngine::maximumSounds;
}

QString SoundTypeSectionRules::addFilter(SoundType type)
{
    // Only the other two types filter by raw value, so do not use this result as a key into the
    // counts.
    return type == SoundType::sound ? QStringLiteral("all") : rawValue(type);
}

QString SoundTypeSectionRules::countText(int count, SoundType type)
{
    return tr("%1/%2").arg(count).arg(limit(type));
}

QString SoundTypeSectionRules::addPillText(SoundType type)
{
    return tr("Add %1").arg(capitalized(title(type)));
}

int SoundTypeSectionRules::count(const QVariantMap &soundTypeCount, SoundTypeForQml::Case type) const
{
    return soundTypeCount.value(rawValue(SoundType(type)), 0).toInt();
}

QList<Sound *> SoundTypeSectionRules::sounds(const QList<QObject *> &selectedSounds, SoundTypeForQml::Case type) const
{
    QList<Sound *> sounds;
    // The cast gives null for a null entry or another class, and such entries are skipped.
    for (QObject *object : selectedSounds)
        if (auto *sound = qobject_cast<Sound *>(object); sound && sound->soundType() == SoundType(type))
            sounds.append(sound);
    return sounds;
}

QString SoundTypeSectionRules::emptyText() const
{
    return tr("You don\u2019t have any in this mix");
}

QString SoundTypeSectionRules::shownName(const Sound *sound) const
{
    return sound ? capitalized(sound->safeName()) : QString();
}

QString SoundTypeSectionRules::firstCategory(const Sound *sound) const
{
    if (!sound)
        return {};
    const QStringList categories = sound->safeCategories();
    // Calling first() on an empty list is not allowed, hence the check before it.
    return categories.isEmpty() ? QString() : capitalized(categories.first());
}
