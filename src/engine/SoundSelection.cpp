#include "engine/SoundSelection.h"

SoundSelection::SoundSelection(QObject *parent)
    : QObject(parent)
{
}

void SoundSelection::setMixerEngine(MixerEngine *engine)
{
    if (m_engine == engine)
        return;
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine)
        connect(engine, &MixerEngine::selectedSoundsChanged, this, &SoundSelection::update);
    emit mixerEngineChanged();
    update();
}

void SoundSelection::setSound(Sound *sound)
{
    if (m_sound == sound)
        return;
    m_sound = sound;
    emit soundChanged();
    update();
}

void SoundSelection::update()
{
    const bool isSelected = m_engine && m_sound && m_engine->isSelected(m_sound);
    if (m_isSelected == isSelected)
        return;
    m_isSelected = isSelected;
    emit isSelectedChanged();
}
