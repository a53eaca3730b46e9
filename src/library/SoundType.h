#pragma once

#include "library/RawValue.h"

#include <QString>

// What a sound is; the raw value is the text a Sound record stores in `type`.
enum class SoundType { sound, music, brainwave };

QString rawValue(SoundType type);

template<>
std::optional<SoundType> fromRawValue<SoundType>(const QString &rawValue);
