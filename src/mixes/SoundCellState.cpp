/*
 * Ties a slider value to the volume of one sound's node in the engine. A slider change goes out
 * through setValue and applyVolume, and the engine's volume signal comes back through
 * unlinkSavedMix. The last seen node volume tells a real change from the echo of a load.
 */
#include "mixes/SoundCellState.h"

#include "engine/EngineEnvironment.h"

SoundCellState::SoundCellState(QObject *parent)
    : QObject(parent)
{
    m_engine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                    &EngineEnvironment::mixerEngineChanged, [this] { mixerEngineSwitched(); });
}

void SoundCellState::setMixerEngine(MixerEngine *engine)
{
    m_engine.set(engine);
}

void SoundCellState::mixerEngineSwitched()
{
    MixerEngine *engine = m_engine;
    // Leaves one connection at most, so a replaced engine can no longer unlink anything through
    // this row.
    disconnect(m_nodeVolume);
    if (engine)
        m_nodeVolume = connect(engine, &MixerEngine::nodeVolumeChanged, this, [this](const Sound *sound) {
            if (sound == m_sound)
                unlinkSavedMix();
        });
    emit mixerEngineChanged();
}

void SoundCellState::setSound(Sound *sound)
{
    if (m_sound == sound)
        return;
    m_sound = sound;
    emit soundChanged();
}

void SoundCellState::setValue(float value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    applyVolume();
}

void SoundCellState::loadVolume()
{
    if (!m_engine)
        return;
    // Must come before setValue, which writes to the node: with a node at 0.4 the echo is also
    // 0.4, equals the seen value and keeps the mix linked.
    m_seenNodeVolume = m_engine->nodeVolume(m_sound);
    setValue(m_seenNodeVolume);
}

void SoundCellState::applyVolume()
{
    if (m_engine && m_sound)
        m_engine->setNodeVolume(m_sound, m_value);
}

void SoundCellState::unlinkSavedMix()
{
    const float nodeVolume = m_engine->nodeVolume(m_sound);
    if (nodeVolume == m_seenNodeVolume)
        return;
    m_seenNodeVolume = nodeVolume;
    if (m_engine->selectedMix())
        m_engine->setSelectedMix(nullptr);
}
