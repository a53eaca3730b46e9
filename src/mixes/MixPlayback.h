#pragma once

#include "engine/MixerEngine.h"
#include "library/Mix.h"
#include "library/Sound.h"

#include <QList>
#include <QString>

#include <vector>

// A sound of a saved mix that is still in the store, with its stored volume.
struct MixSound
{
    Sound *sound;
    float volume;
};

// The fetched sounds whose ids the mix stores, in fetch order, each once.
// Ids the store no longer holds are left out.
std::vector<MixSound> mixSounds(const Mix &mix, const QList<Sound *> &fetchedSounds);

// The order of a mix cover: names (a missing one counts as "☽") descending
// by Unicode code points after canonical normalisation, so "b" comes before
// "B" and no locale rule applies.
QList<Sound *> coverOrder(QList<Sound *> sounds);

// Whether the mix is the one the selection came from: the same record
// object, never a mix of the same id or name.
bool isCurrentMix(const MixerEngine &engine, const Mix *mix);

// A tap on a mix card, with its light haptic. On the current mix it stops: every selected sound is
// removed, the link to the mix is cut and playback pauses. On any other mix
// it plays: the mix is linked first (so every now-playing refresh that
// follows already names it), the selection is emptied (sounds of an earlier
// tap still on their way in with it), each of the mix's sounds is added at
// its stored volume and playback starts; they join as they are decoded.
void handleMixTap(MixerEngine &engine, Mix *mix, const std::vector<MixSound> &sounds);

// The mix's name as its card and sheets show it: "☽" when it has none.
QString shownMixName(const Mix *mix);
// The card's title line: the shown name capitalised word by word.
QString mixCardTitle(const Mix *mix);
// The card's count line, "1 Sound" for one.
QString mixSoundCountText(qsizetype count);
// What a screen reader calls the card: its title, or, for a name that shows
// nothing (an empty one is stored as given), what the card is: "Mix of 3
// Sounds".
QString mixCardSpokenName(const Mix *mix, qsizetype soundCount);
