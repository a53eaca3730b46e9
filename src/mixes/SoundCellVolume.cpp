/*
 * Carries a slider value to a sound's node and drops the link to the saved mix once that node's
 * volume differs from the last one seen. The engine is the one handed to setMixerEngine; until
 * then loading and applying do nothing.
 */
#include "mixes/SoundCellVolume.h"

void SoundCellVolume::setMixerEngine(MixerEngine *engine)
{
    if (m_engine == engine)
        return;
    disconnect(m_nodeVolume);
    m_engine = engine;
    if (engine)
        m_nodeVolume = connect(engine, &MixerEngine::nodeVolumeChanged, this, [this](const Sound *sound) {
            if (sound == m_sound)
                unlinkSavedMix();
        });
    emit mixerEngineChanged();
}

void SoundCellVolume::setSound(Sound *sound)
{
    if (m_sound == sound)
        return;
    m_sound = sound;
    emit soundChanged();
}

void SoundCellVolume::setValue(float value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    applyVolume();
}

void SoundCellVolume::loadVolume()
{
    if (!m_engine)
        return;
    // Noted before the write that setValue may cause, so that loading does not count as a change.
    m_seenNodeVolume = m_engine->nodeVolume(m_sound);
    setValue(m_seenNodeVolume);
}

void SoundCellVolume::applyVolume()
{
    if (m_engine && m_sound)
        m_engine->setNodeVolume(m_sound, m_value);
}

void SoundCellVolume::unlinkSavedMix()
{
    const float nodeVolume = m_engine->nodeVolume(m_sound);
    if (nodeVolume == m_seenNodeVolume)
        return;
    // Seen 0.4 and now 0.7 stores 0.7, so a repeated signal at 0.7 stops at the check above.
    m_seenNodeVolume = nodeVolume;
    if (m_engine->selectedMix())
        m_engine->setSelectedMix(nullptr);
}
