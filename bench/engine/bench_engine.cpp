/*
 * Times adding one 30-second sound to a mixer engine and measures how much resident memory a mix
 * of twelve holds. The sounds are written as MP3 files once, at the first use of a shared fixture,
 * and both cases play them through engines with an offline output. The engines are short-lived,
 * while the sounds and their store stay until the process ends.
 */
#include "Mp3Fixture.h"

#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/FileManagerHelper.h"
#include "library/SoundFiles.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

// A data root with twelve 30-second MP3 sounds: ten of type "sound", one
// "music", one "brainwave".
struct ThirtySecondSounds
{
    // Declared first, so destroyed last: the controller is gone before the folder under it is
    // removed.
    QTemporaryDir root;
    std::unique_ptr<DataController> controller;
    std::vector<Sound *> sounds;

    ThirtySecondSounds()
    {
        DataLocations::setRoot(root.path());
        controller = std::make_unique<DataController>();
        const Mp3Fixture::Options options;
        for (int i = 0; i < 12; ++i) {
            const QString id = QStringLiteral("sound%1").arg(i);
            const QString relativePath = SoundFiles::relativeFilePath(id, SoundFiles::audioExtension).value();
            const QString path = SoundFiles::fullPath(relativePath);
            FileManagerHelper::createDirectoryIfNeeded(QFileInfo(path).path());
            // 30 * 44100 samples make 30 seconds at 44,100 a second. The pitch rises by 110 Hz per
            // sound, from 110 for the first to 1,320 for the twelfth, so no two files hold the
            // same tone.
            Mp3Fixture::write(path, Mp3Fixture::sine(30 * 44100, 110.0 * (i + 1), 0.3f, options), options);
            auto *sound = controller->container()->viewContext()->insertNew<Sound>();
            sound->setId(id);
            sound->setType(i < 10        ? QStringLiteral("sound")
                               : i == 10 ? QStringLiteral("music")
                                         : QStringLiteral("brainwave"));
            sound->setLocalAudioFilePath(relativePath);
            sounds.push_back(sound);
        }
    }
};

ThirtySecondSounds &fixture()
{
    // Built at the first call and then shared, so the twelve files are encoded once per process.
    static ThirtySecondSounds sounds;
    return sounds;
}

std::unique_ptr<MixerEngine> offlineEngine()
{
    return std::make_unique<MixerEngine>(
        MixerEngine::Dependencies{.makeAudioOutput = [] { return std::make_unique<OfflineAudioOutput>(); }});
}

qint64 residentBytes()
{
    // The second number in statm is the resident set in pages, hence the page size as factor:
    // 1,000 pages of 4,096 bytes give 4,096,000. If the file cannot be opened, the result is 0.
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0;
    qint64 resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Adding a 30-second MP3 to the mix: open, decode, convert, attach, play.
void toggleSoundOfThirtySeconds(benchmark::State &state)
{
    Sound *sound = fixture().sounds.front();
    const auto engine = offlineEngine();
    for (auto _ : state) {
        engine->toggleSound(sound, 0.5f);
        // The removal is not timed, but it is needed: each timed toggle has to start from a mix
        // without the sound.
        state.PauseTiming();
        engine->removeSound(sound);
        state.ResumeTiming();
    }
}
BENCHMARK(toggleSoundOfThirtySeconds)->Unit(benchmark::kMillisecond);

// The memory a full mix of twelve 30-second loops holds, in MiB.
void memoryOfTwelveSoundMix(benchmark::State &state)
{
    for (auto _ : state) {
        // Memory freed earlier goes back to the system first, so that the
        // difference is what the mix holds.
        malloc_trim(0);
        const qint64 before = residentBytes();
        const auto engine = offlineEngine();
        for (Sound *sound : fixture().sounds)
            engine->toggleSound(sound, 0.5f);
        // Read while the engine still lives. Each iteration overwrites the counters, so the
        // reported figures are those of the last one.
        state.counters["held_MiB"] = double(residentBytes() - before) / (1024.0 * 1024.0);
        state.counters["selected"] = double(engine->selectedSounds().size());
    }
}
BENCHMARK(memoryOfTwelveSoundMix)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
