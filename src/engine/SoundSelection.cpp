/*
 * Keeps one yes-or-no answer current for a sound. A change of engine, of sound, or of the engine's
 * selected or loading sounds leads to update(), which works the answer out anew and emits only
 * when it differs.
 */
#include "engine/SoundSelection.h"

#include "engine/EngineEnvironment.h"

SoundSelection::SoundSelection(QObject *parent)
    : QObject(parent)
{
    m_engine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                    &EngineEnvironment::mixerEngineChanged, [this] { engineChanged(); });
}

void SoundSelection::setMixerEngine(MixerEngine *engine)
{
    m_engine.set(engine);
}

void SoundSelection::engineChanged()
{
    // Without this, a replaced engine would go on triggering update().
    disconnect(m_selectionChanged);
    disconnect(m_loadingChanged);
    if (MixerEngine *engine = m_engine.get()) {
        m_selectionChanged = connect(engine, &MixerEngine::selectedSoundsChanged, this, &SoundSelection::update);
        m_loadingChanged = connect(engine, &MixerEngine::loadingSoundsChanged, this, &SoundSelection::update);
    }
    emit mixerEngineChanged();
    update();
}

void SoundSelection::setSound(Sound *sound)
{
    if (m_sound == sound)
        return;
    // Held by a QPointer: a deleted sound reads as null, which update() counts as not selected.
    m_sound = sound;
    emit soundChanged();
    update();
}

void SoundSelection::update()
{
    MixerEngine *engine = m_engine.get();
    const bool isSelected = engine && m_sound && engine->isSelected(m_sound);
    if (m_isSelected == isSelected)
        return;
    m_isSelected = isSelected;
    emit isSelectedChanged();
}
