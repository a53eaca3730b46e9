/*
 * Matches saved mixes to fetched sounds, drives the engine when a mix card is tapped, and makes
 * the texts a card shows. mixSounds() pairs each stored volume with its record, and handleMixTap()
 * plays such a list or stops the current mix. The card texts build on each other: the title
 * capitalises the shown name, and the spoken name falls back to the count text when the title is
 * blank.
 */
#include "mixes/MixPlayback.h"

#include "components/CatalogueTextRules.h"
#include "platform/device/Haptics.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The same sign that Sound::safeName() gives an unnamed sound.
const QString unnamed = QStringLiteral("☽");

// Code points, not UTF-16 units, so a letter beyond U+FFFF sorts after
// every letter below it.
std::u32string codePoints(const QString &text)
{
    // Composing first makes "e" followed by U+0301 equal to the single U+00E9, so both spellings
    // sort alike.
    const QList<uint> points = text.normalized(QString::NormalizationForm_C).toUcs4();
    return std::u32string(points.cbegin(), points.cend());
}

} // namespace

std::vector<MixSound> mixSounds(const Mix &mix, const QList<Sound *> &fetchedSounds)
{
    const QHash<QString, float> volumes = mix.soundVolumes();
    std::vector<MixSound> sounds;
    // Walking the fetched list, not the hash, gives a stable order, as QHash iterates in no
    // defined one.
    for (Sound *sound : fetchedSounds) {
        const auto found = volumes.constFind(sound->safeID());
        if (found != volumes.cend())
            sounds.push_back({sound, *found});
    }
    return sounds;
}

QList<Sound *> coverOrder(QList<Sound *> sounds)
{
    // Keys are made once per sound, not again at each comparison.
    std::vector<std::pair<std::u32string, Sound *>> keyed;
    keyed.reserve(size_t(sounds.size()));
    for (Sound *sound : sounds)
        keyed.emplace_back(codePoints(sound->safeName()), sound);
    // Sounds named "B", "b" and "☽" come out as "☽", "b", "B" (U+263D, U+0062, U+0042). The stable
    // sort keeps equal names in their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<Sound *> ordered;
    ordered.reserve(sounds.size());
    for (const auto &entry : keyed)
        ordered.append(entry.second);
    return ordered;
}

bool isCurrentMix(const MixerEngine &engine, const Mix *mix)
{
    // Without the null test, a null mix would count as current whenever no mix is selected.
    return mix && engine.selectedMix() == mix;
}

void handleMixTap(MixerEngine &engine, Mix *mix, const std::vector<MixSound> &sounds)
{
    Haptics::play(Haptics::Feedback::ImpactLight);
    // Read before the selection changes: once the mix is linked below, it would test as current on
    // every tap.
    const bool stops = isCurrentMix(engine, mix);
    if (!stops)
        engine.setSelectedMix(mix);
    // A snapshot: removing changes the selection. Sounds still on their way
    // in go too, the last first, so none that waited joins on the way out.
    QList<Sound *> selected = engine.loadingSounds();
    std::reverse(selected.begin(), selected.end());
    for (const auto &entry : engine.selectedSounds())
        selected.append(entry.sound);
    // as_const keeps the loop from detaching the Qt list.
    for (Sound *sound : std::as_const(selected))
        engine.removeSound(sound);
    if (stops) {
        // The link is cut after the sounds are gone, and before playback is switched off.
        engine.setSelectedMix(nullptr);
        engine.setIsPlaying(false);
    } else {
        // The selection was emptied above, so each toggle here adds its sound. With an empty list
        // the mix is still linked and playback still switched on.
        for (const MixSound &entry : sounds)
            engine.toggleSound(entry.sound, entry.volume);
        engine.setIsPlaying(true);
    }
    // Runs once for both branches, after the selection, link and playing flag have their final
    // values.
    engine.updatePlaybackState();
}

QString shownMixName(const Mix *mix)
{
    // Only an unset name or a null mix gives the sign; an empty stored name stays empty.
    return mix ? mix->name().value_or(unnamed) : unnamed;
}

QString mixCardTitle(const Mix *mix)
{
    return capitalized(shownMixName(mix));
}

QString mixSoundCountText(qsizetype count)
{
    // Only exactly 1 takes the singular, so 0 gives "0 Sounds". "MixCard" and the source text
    // together form the translation key.
    if (count == 1)
        return QCoreApplication::translate("MixCard", "%1 Sound").arg(count);
    return QCoreApplication::translate("MixCard", "%1 Sounds").arg(count);
}

QString mixCardSpokenName(const Mix *mix, qsizetype soundCount)
{
    const QString title = mixCardTitle(mix);
    // Trimming makes a name of spaces count as blank too, so such a mix with three sounds is
    // called "Mix of 3 Sounds".
    if (!title.trimmed().isEmpty())
        return title;
    return QCoreApplication::translate("MixCard", "Mix of %1").arg(mixSoundCountText(soundCount));
}
