/*
 * Finds the sounds of a mix in a shared fetch and tells readers when to look again. A change in
 * the model, or a switch to another one, raises the revision. Each lookup is built afresh from the
 * fetch, so there is no cache to keep in step.
 */
#include "mixes/MixSoundLookup.h"

MixSoundLookup::MixSoundLookup(QObject *parent)
    : QObject(parent)
{
}

void MixSoundLookup::setSounds(FetchedResultsModel *sounds)
{
    if (m_sounds == sounds)
        return;
    // Without this the old model's changes would go on raising the revision.
    if (m_sounds)
        disconnect(m_sounds, nullptr, this, nullptr);
    m_sounds = sounds;
    if (sounds) {
        connect(sounds, &QAbstractItemModel::modelReset, this, &MixSoundLookup::bump);
        connect(sounds, &QAbstractItemModel::rowsInserted, this, &MixSoundLookup::bump);
        connect(sounds, &QAbstractItemModel::rowsRemoved, this, &MixSoundLookup::bump);
        connect(sounds, &QAbstractItemModel::rowsMoved, this, &MixSoundLookup::bump);
        connect(sounds, &QAbstractItemModel::dataChanged, this, &MixSoundLookup::bump);
    }
    emit soundsChanged();
    bump();
}

void MixSoundLookup::bump()
{
    ++m_revision;
    emit revisionChanged();
}

std::vector<MixSound> MixSoundLookup::mixSoundsOf(const Mix *mix) const
{
    if (!mix || !m_sounds)
        return {};
    QList<Sound *> fetched;
    fetched.reserve(m_sounds->count());
    // The cast is unchecked, so the fetch must hold nothing but Sound objects.
    for (ManagedObject *object : m_sounds->objects())
        fetched.append(static_cast<Sound *>(object));
    return mixSounds(*mix, fetched);
}

QList<QObject *> MixSoundLookup::coverSounds(const Mix *mix) const
{
    QList<Sound *> sounds;
    for (const MixSound &entry : mixSoundsOf(mix))
        sounds.append(entry.sound);
    QList<QObject *> objects;
    for (Sound *sound : coverOrder(sounds))
        objects.append(sound);
    return objects;
}

void MixSoundLookup::handleTap(MixerEngine *engine, Mix *mix) const
{
    // With no model set, the tap still goes through, with an empty list of sounds.
    if (engine && mix)
        handleMixTap(*engine, mix, mixSoundsOf(mix));
}
