#pragma once

#include <QVariantMap>

class MixerEngine;
class Sound;

// The analytics events of the sound tiles and their property forms.
namespace SoundAnalytics {

// "Name" (the stored name, "☽" when unset), "Type" (the type's raw value
// with a capital first letter) and the lists "Categories" and "Tags".
QVariantMap soundProperties(const Sound &sound);

// "Tapped Sound" and "Favorited Sound" (with the name only).
void trackTappedSound(const Sound &sound);
void trackFavoritedSound(const Sound &sound);

// From now on and for as long as the engine lives, every sound that a tap
// played (MixerEngine::soundPlayed) is reported as "Played Sound", also when
// its tile has gone meanwhile. Once per engine however often it is called.
void reportPlayedSounds(MixerEngine &engine);

} // namespace SoundAnalytics
