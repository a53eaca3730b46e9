/*
 * Converts a SoundType to its stored text and back. The two directions must cover the same cases,
 * or a written value could not be read again.
 */
#include "library/SoundType.h"

QString rawValue(SoundType type)
{
    // There is no default branch, so compilers can warn when a new case lacks its text.
    switch (type) {
    case SoundType::sound:
        return QStringLiteral("sound");
    case SoundType::music:
        return QStringLiteral("music");
    case SoundType::brainwave:
        return QStringLiteral("brainwave");
    }
    // Reached only by a value outside the three cases, such as one made by a cast.
    return {};
}

template<>
std::optional<SoundType> fromRawValue<SoundType>(const QString &rawValue)
{
    // The cases a text can be matched to: "music" finds SoundType::music. A case missing here
    // would read as no value.
    static const SoundType allCases[] = {SoundType::sound, SoundType::music, SoundType::brainwave};
    return caseWithRawValue(rawValue, allCases);
}
