/*
 * Stateless rules over the catalogue: how it is fetched, which chips it yields, what counts as new
 * and how the limit alert reads. The test over a whole list applies the test for one sound, so the
 * seven-day limit is defined in a single place.
 */
#include "browser/SoundsRules.h"

#include "browser/CodePointOrder.h"
#include "engine/MixerEngine.h"
#include "library/Sound.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

FetchRequest SoundsRules::fetchRequest()
{
    return FetchRequest{Sound::entityDescription().name, {SortDescriptor::localizedStandard(QStringLiteral("name"))}};
}

QStringList SoundsRules::collectFilters(const QList<Sound *> &sounds)
{
    // Repeats are dropped as they come: the catalogue repeats a handful of
    // texts thousands of times.
    QStringList tags;
    QStringList categories;
    QSet<QString> seenTags;
    QSet<QString> seenCategories;
    // The list keeps the order of arrival while the set answers quickly whether a text was seen.
    const auto addNew = [](QStringList &list, QSet<QString> &seen, const QStringList &texts) {
        for (const QString &text : texts) {
            if (!seen.contains(text)) {
                seen.insert(text);
                list.append(text);
            }
        }
    };
    for (const Sound *sound : sounds) {
        addNew(tags, seenTags, sound->safeTags());
        addNew(categories, seenCategories, sound->safeCategories());
    }
    sortByCodePoints(tags);
    // Each group has its own set, so a text used as both tag and category appears twice: tags
    // "new", "Popular", "new" with category "Popular" give "Popular", "new", "Popular".
    return tags + categories;
}

bool SoundsRules::isRecentlyAdded(double creationDateInSeconds, std::optional<double> lastSoundsUpdateDate)
{
    constexpr double week = 604800;
    // With an update at 1000000, a sound made at 395200 is exactly 604800 seconds older and
    // counts; one made at 395199 does not. A later creation gives a negative difference and
    // counts.
    return lastSoundsUpdateDate && *lastSoundsUpdateDate - creationDateInSeconds <= week;
}

bool SoundsRules::hasRecentlyAddedSounds(const QList<Sound *> &sounds, std::optional<double> lastSoundsUpdateDate)
{
    return std::any_of(sounds.cbegin(), sounds.cend(), [&](const Sound *sound) {
        return isRecentlyAdded(sound->creationDateInSeconds(), lastSoundsUpdateDate);
    });
}

QString SoundsRules::maximumSoundsSelectedText(SoundType type)
{
    const int limit = type == SoundType::sound ? MixerEngine::maximumSounds
        : type == SoundType::music             ? MixerEngine::maximumMusic
                                               : MixerEngine::maximumBrainwaves;
    // The number goes in after translation, so one translated text serves every limit.
    return QCoreApplication::translate(
               "Sounds",
               "You cannot play more than %1 sounds at a time. Please remove a sound before adding another one.")
        .arg(limit);
}
