#pragma once

#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/audio/OfflineAudioOutput.h"

#include <QTemporaryDir>

#include <optional>
#include <vector>

// Waits until no sound is on its way into the engine's mix (each added one
// has joined it or was dropped), as long as decodes on a loaded machine take;
// whether that state came.
bool waitForLoadedSounds(const MixerEngine &engine);
// A tap's toggle, then that wait: the sound has joined the mix (or failed to)
// when it returns.
void toggleAndWait(MixerEngine &engine, Sound *sound, float volume);

// A scratch data root with a store, sound records whose audio files are MP3s
// made for the test, and a mixer engine that renders offline.
class EngineFixture
{
public:
    EngineFixture();
    ~EngineFixture();

    // A sound with its own audio file under the Library directory: a tone
    // whose pitch and length follow `index`, so every sound sounds different.
    Sound *addSound(const QString &id, std::optional<QString> type, int index = 0);
    // A sound whose record names no audio file.
    Sound *addSoundWithoutFile(const QString &id, std::optional<QString> type);

    // A new engine rendering offline; the tick timer never fires on its own.
    std::unique_ptr<MixerEngine> makeEngine(MixerEngine::Dependencies dependencies = {});
    OfflineAudioOutput *output() const { return m_output; }

    // The samples of the sound's audio file as the engine decodes them.
    std::vector<float> decoded(const Sound *sound) const;
    // What the engine plays for these sounds, each looped from its start,
    // times its node volume, all times `outputVolume` and held within full
    // scale.
    std::vector<float> expectedMix(const MixerEngine &engine, qsizetype frames) const;

    ObjectContext *context() const;
    // Closes the store: every record object goes away.
    void closeStore() { m_controller.reset(); }
    QString dataRoot() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DataController> m_controller;
    OfflineAudioOutput *m_output = nullptr;
};
