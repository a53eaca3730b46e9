#pragma once

#include "library/SoundType.h"
#include "platform/store/FetchRequest.h"

#include <QList>
#include <QStringList>

#include <optional>

class Sound;

// The catalogue of the Sounds screen, its chips and its tab marker.
namespace SoundsRules {

// Every sound by name, in the locale's order (ignoring case, digits by
// number): the order every function here and in SoundFiltering.h expects.
FetchRequest fetchRequest();

// The unique tags in code-point order ("Popular" before "new"), then the
// unique categories in first-seen order. Texts repeat only across the two
// groups; case matters.
QStringList collectFilters(const QList<Sound *> &sounds);

// Whether a sound created at that time (seconds since 1970, 0 when unknown)
// is new: created at most seven days before the last catalogue update, or
// after it; never without a stored update time.
bool isRecentlyAdded(double creationDateInSeconds, std::optional<double> lastSoundsUpdateDate);

// Whether some sound is new by that rule.
bool hasRecentlyAddedSounds(const QList<Sound *> &sounds, std::optional<double> lastSoundsUpdateDate);

// The maximum-sounds alert's text, naming the limit of the type.
QString maximumSoundsSelectedText(SoundType type);

} // namespace SoundsRules
