/*
 * Builds the scratch surroundings for the engine tests: a store under a temporary data root,
 * sounds with generated MP3 files, and an engine whose output is rendered on demand. expectedMix
 * works out independently, from the decoded files and the current volumes, what that output should
 * contain, so tests can compare it with a render.
 */
#include "EngineFixture.h"

#include "Mp3Fixture.h"

#include "library/FileManagerHelper.h"
#include "library/SoundFiles.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioPCMBuffer.h"
#include "platform/files/DataLocations.h"
#include "platform/files/QueuedFileWrites.h"
#include "platform/store/ObjectContext.h"

#include <QFileInfo>
#include <QTest>

bool waitForLoadedSounds(const MixerEngine &engine)
{
    // qWaitFor keeps the event loop running, which lets finished decodes reach the engine; after
    // 30 seconds it gives up and returns false.
    return QTest::qWaitFor([&engine] { return !engine.isLoadingSounds(); }, 30'000);
}

void toggleAndWait(MixerEngine &engine, Sound *sound, float volume)
{
    engine.toggleSound(sound, volume);
    // QVERIFY leaves just this helper on failure: the test is marked failed, but the caller
    // carries on.
    QVERIFY(waitForLoadedSounds(engine));
}

#include <algorithm>

EngineFixture::EngineFixture()
{
    // Set before the controller is built, so that the store it opens lies in the scratch root.
    DataLocations::setRoot(m_dir.path());
    m_controller = std::make_unique<DataController>();
}

EngineFixture::~EngineFixture()
{
    // The order matters: the store closes first, then pending writes finish, and the directory
    // itself goes last, as a member.
    m_controller.reset();
    // Settings written into the scratch root land before it goes.
    waitForQueuedFileWrites(queuedFileWriteLimit);
    DataLocations::setRoot({});
}

ObjectContext *EngineFixture::context() const
{
    return m_controller->container()->viewContext();
}

Sound *EngineFixture::addSoundWithoutFile(const QString &id, std::optional<QString> type)
{
    auto *sound = context()->insertNew<Sound>();
    sound->setId(id);
    sound->setName(id);
    sound->setType(type);
    return sound;
}

Sound *EngineFixture::addSound(const QString &id, std::optional<QString> type, int index)
{
    Sound *sound = addSoundWithoutFile(id, type);
    const QString relativePath = SoundFiles::relativeFilePath(id, SoundFiles::audioExtension).value();
    const QString path = SoundFiles::fullPath(relativePath);
    FileManagerHelper::createDirectoryIfNeeded(QFileInfo(path).path());
    const Mp3Fixture::Options options;
    // Index 0 gives length 2000 and pitch 220, index 3 gives 2411 and 385.
    Mp3Fixture::write(path, Mp3Fixture::sine(2000 + 137 * index, 220 + 55 * index, 0.3f, options), options);
    sound->setLocalAudioFilePath(relativePath);
    return sound;
}

std::unique_ptr<MixerEngine> EngineFixture::makeEngine(MixerEngine::Dependencies dependencies)
{
    dependencies.makeAudioOutput = [this] {
        auto output = std::make_unique<OfflineAudioOutput>();
        // The engine owns the output, so this pointer is valid while that engine lives, and a
        // second makeEngine() redirects it.
        m_output = output.get();
        return output;
    };
    dependencies.tickInterval = std::chrono::hours(24);
    return std::make_unique<MixerEngine>(std::move(dependencies));
}

std::vector<float> EngineFixture::decoded(const Sound *sound) const
{
    const auto file = AudioFile::open(sound->localAudioFileURL().toLocalFile());
    if (!file)
        return {};
    const auto buffer = AudioPCMBuffer::create(file->processingFormat(), quint32(file->length()));
    file->read(*buffer);
    // Two samples per frame, left and right interleaved: 2000 frames give 4000 floats.
    return std::vector<float>(buffer->data(), buffer->data() + buffer->frameLength() * 2);
}

// Counts from the start of each sound, so it matches a render just when the sounds have not been
// played before. Each selected sound must decode to at least one sample, as its sample count is
// the modulus that loops it.
std::vector<float> EngineFixture::expectedMix(const MixerEngine &engine, qsizetype frames) const
{
    std::vector<float> mix(size_t(frames) * 2, 0.0f);
    for (const auto &selected : engine.selectedSounds()) {
        const auto samples = decoded(selected.sound);
        const float volume = selected.node->volume();
        for (size_t i = 0; i < mix.size(); ++i)
            mix[i] += samples[i % samples.size()] * volume;
    }
    const float outputVolume = engine.mixer()->outputVolume();
    for (float &sample : mix)
        sample = std::clamp(sample * outputVolume, -1.0f, 1.0f);
    return mix;
}
