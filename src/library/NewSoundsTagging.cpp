/*
 * Moves the "new" tag to the newest sounds in two passes: the first strips it everywhere, the
 * second adds it to the front of a date-sorted copy. Stripping first keeps repeated runs from
 * piling up duplicates.
 */
#include "library/NewSoundsTagging.h"

#include "library/Sound.h"

#include <algorithm>

namespace {

constexpr qsizetype newestCount = 10;
const QString newTag = QStringLiteral("new");

} // namespace

void tagNewestSounds(const QList<Sound *> &sounds)
{
    for (Sound *sound : sounds) {
        const std::optional<QStringList> tags = sound->tags();
        if (!tags || tags->isEmpty())
            continue;
        QStringList kept;
        for (const QString &tag : *tags) {
            if (tag.toLower() != newTag)
                kept.append(tag);
        }
        sound->setTags(kept);
    }

    QList<Sound *> newestFirst = sounds;
    std::stable_sort(newestFirst.begin(), newestFirst.end(), [](const Sound *a, const Sound *b) {
        return a->creationDateInSeconds() > b->creationDateInSeconds();
    });
    // The minimum keeps first() within the list: 4 sounds give 4, 12 give 10.
    for (Sound *sound : newestFirst.first(std::min(newestCount, newestFirst.size()))) {
        std::optional<QStringList> tags = sound->tags();
        if (!tags)
            continue;
        tags->append(newTag);
        sound->setTags(tags);
    }
}
