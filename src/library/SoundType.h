#pragma once

#include "library/RawValue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a sound is; the raw value is the text a Sound record stores in `type`.
enum class SoundType { sound, music, brainwave };

// SoundType in QML, where enumeration keys start with a capital letter:
// SoundType.Sound, SoundType.Music, SoundType.Brainwave.
namespace SoundTypeForQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(SoundType)
enum Case { Sound = int(SoundType::sound), Music = int(SoundType::music), Brainwave = int(SoundType::brainwave) };
Q_ENUM_NS(Case)
} // namespace SoundTypeForQml

QString rawValue(SoundType type);

template<>
std::optional<SoundType> fromRawValue<SoundType>(const QString &rawValue);
