/*
 * Looks up the sounds of a mix in a shared fetch and passes card taps to the engine. Model signals
 * end in bump, whose new revision makes bindings that read it ask again. Both the tap and the
 * cover go through mixSoundsOf, so they work from the same sounds.
 */
#include "mixes/MixesState.h"

#include "engine/EngineEnvironment.h"

MixesState::MixesState(QObject *parent)
    : QObject(parent)
{
    m_engine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                    &EngineEnvironment::mixerEngineChanged, [this] { emit mixerEngineChanged(); });
}

void MixesState::setSounds(FetchedResultsModel *sounds)
{
    if (m_sounds == sounds)
        return;
    // Cuts every connection from the old model to this object, so that only the new one raises the
    // revision.
    if (m_sounds)
        disconnect(m_sounds, nullptr, this, nullptr);
    m_sounds = sounds;
    if (sounds) {
        connect(sounds, &QAbstractItemModel::modelReset, this, &MixesState::bump);
        connect(sounds, &QAbstractItemModel::rowsInserted, this, &MixesState::bump);
        connect(sounds, &QAbstractItemModel::rowsRemoved, this, &MixesState::bump);
        connect(sounds, &QAbstractItemModel::rowsMoved, this, &MixesState::bump);
        connect(sounds, &QAbstractItemModel::dataChanged, this, &MixesState::bump);
    }
    emit soundsChanged();
    // A new model changes the answers as much as a change of rows does, so readers must look
    // again.
    bump();
}

void MixesState::bump()
{
    ++m_revision;
    emit revisionChanged();
}

std::vector<MixSound> MixesState::mixSoundsOf(const Mix *mix) const
{
    // A mix or model that is gone gives an empty list, which the cover then shows as no sounds.
    if (!mix || !m_sounds)
        return {};
    QList<Sound *> fetched;
    fetched.reserve(m_sounds->count());
    for (ManagedObject *object : m_sounds->objects())
        fetched.append(static_cast<Sound *>(object));
    return mixSounds(*mix, fetched);
}

QList<QObject *> MixesState::coverSounds(const Mix *mix) const
{
    QList<Sound *> sounds;
    for (const MixSound &entry : mixSoundsOf(mix))
        sounds.append(entry.sound);
    QList<QObject *> objects;
    for (Sound *sound : coverOrder(sounds))
        objects.append(sound);
    return objects;
}

void MixesState::handleTap(Mix *mix) const
{
    if (m_engine && mix)
        handleMixTap(*m_engine, mix, mixSoundsOf(mix));
}
