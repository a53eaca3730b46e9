/*
 * Checks what the storage screen's state lists, blocks and deletes, with real sound files and an
 * engine behind it. A test that needs sounds adds them through the fixture, saves the context and
 * then calls loadedState, since the list is decided by that load. File removal is an injected
 * function, so chosen ids can be made to fail while other files really go. The outcome is read
 * from the list, the stored paths, the engine's selection and the console text gathered in
 * m_printed.
 */
#include "EngineFixture.h"
#include "ManualViewClock.h"

#include "app/ManageStorageState.h"
#include "library/ManageStorageRules.h"
#include "library/Mix.h"
#include "platform/console/Console.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

// The storage screen's state over a real data root: records with their MP3s,
// an engine rendering offline, the veil on a manual clock.
class TestManageStorageState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void veilLastsTwoSecondsAlsoOnAnEmptyList();
    void listIsInNameOrderAndDecidedOncePerShowing();
    void anyListedSoundInASavedMixBlocks_data();
    void anyListedSoundInASavedMixBlocks();
    void deletingRemovesTheFileAndClearsThePath();
    void aPlayingSoundLeavesTheMixEvenWhenItsRemovalFails();
    void deleteAllGoesOnAfterAFailure();

private:
    // A state for the fixture's store, its list loaded; removals of `failing`
    // ids fail.
    std::unique_ptr<ManageStorageState> loadedState(const QStringList &failing = {});
    QString fileOf(const Sound *sound) const { return sound->localAudioFileURL().toLocalFile(); }

    // Declared before the engine the fixture makes, so member destruction also takes the engine
    // down first.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<MixerEngine> m_engine;
    // Shared by all tests and not set back in init, so tests may rely on how far they advance it,
    // not on its absolute time.
    ManualViewClock m_clock;
    QStringList m_printed;
};

void TestManageStorageState::init()
{
    m_fixture = std::make_unique<EngineFixture>();
    m_engine = m_fixture->makeEngine();
    m_printed.clear();
    Console::setSink([this](const QString &text) { m_printed.append(text); });
}

void TestManageStorageState::cleanup()
{
    // Detaches the lambda that holds `this` first, so nothing printed during the teardown below is
    // recorded.
    Console::setSink({});
    m_engine.reset();
    m_fixture.reset();
}

std::unique_ptr<ManageStorageState> TestManageStorageState::loadedState(const QStringList &failing)
{
    ManageStorageState::Dependencies dependencies;
    dependencies.clock = &m_clock;
    // `failing` is captured by value because the state keeps calling this function after
    // loadedState has returned.
    dependencies.removeAudioFile = [failing](const QString &id, const std::optional<QString> &path, QString *error) {
        if (!failing.contains(id))
            return ManageStorageRules::removeAudioFile(id, path, error);
        *error = QStringLiteral("The disk refused.");
        return false;
    };
    auto state = std::make_unique<ManageStorageState>(std::move(dependencies));
    // Properties set by name aren't checked by the compiler: a misspelt one would only create a
    // dynamic property on the object.
    state->setProperty("managedObjectContext", QVariant::fromValue(m_fixture->context()));
    state->setProperty("mixerEngine", QVariant::fromValue(m_engine.get()));
    QSignalSpy loaded(state.get(), &ManageStorageState::loaded);
    state->loadDownloadedSounds();
    // QVERIFY expands to a bare `return`, which a function returning a value can't contain, hence
    // the lambda. A timeout marks the test as failed, yet the state is still returned. wait()
    // counts only signals that arrive after it starts, so `loaded` has to come through the event
    // loop.
    [&] { QVERIFY(loaded.wait()); }();
    return state;
}

// The load has already finished here, so only the clock can lift the veil: at 1.999 s it still
// stands, and one millisecond more completes the two seconds.
void TestManageStorageState::veilLastsTwoSecondsAlsoOnAnEmptyList()
{
    auto state = loadedState();
    QVERIFY(state->filteredSounds().isEmpty());
    QVERIFY(state->isLoading());
    m_clock.advance(1.999);
    QVERIFY(state->isLoading());
    m_clock.advance(0.001);
    QVERIFY(!state->isLoading());
}

void TestManageStorageState::listIsInNameOrderAndDecidedOncePerShowing()
{
    Sound *wind = m_fixture->addSound(u"wind"_qs, u"sound"_qs, 1);
    Sound *rain = m_fixture->addSound(u"rain"_qs, u"sound"_qs, 2);
    // The new names make the order telling: by plain character codes "Rain 10" would precede "rain
    // 9", while the expected order ignores case and compares 9 with 10 as numbers.
    rain->setName(u"Rain 10"_qs);
    wind->setName(u"rain 9"_qs);
    m_fixture->addSoundWithoutFile(u"fire"_qs, u"sound"_qs);
    QVERIFY(m_fixture->context()->save());

    auto state = loadedState();
    QCOMPARE(state->filteredSounds(), QList<Sound *>({wind, rain}));
    QCOMPARE(state->totalSizeInBytes(), QFileInfo(fileOf(wind)).size() + QFileInfo(fileOf(rain)).size());

    // This sound has a file and is saved, so a fresh load would list it; the state already loaded
    // must stay at two.
    m_fixture->addSound(u"brook"_qs, u"sound"_qs, 3);
    QVERIFY(m_fixture->context()->save());
    QCOMPARE(state->filteredSounds().size(), 2);
}

void TestManageStorageState::anyListedSoundInASavedMixBlocks_data()
{
    // Each string stands for one saved mix holding that sound; a null string gives a mix whose
    // volumes are never set.
    QTest::addColumn<QStringList>("mixes");
    QTest::addColumn<bool>("isBlocked");
    QTest::newRow("no mix") << QStringList() << false;
    QTest::newRow("a mix of other sounds") << QStringList({u"fire"_qs}) << false;
    QTest::newRow("a mix with no sounds stored") << QStringList({QString()}) << false;
    // "fire" has no file and so isn't listed; the second mix alone, with "wind", is enough to
    // block.
    QTest::newRow("one listed sound in one mix") << QStringList({u"fire"_qs, u"wind"_qs}) << true;
}

void TestManageStorageState::anyListedSoundInASavedMixBlocks()
{
    QFETCH(QStringList, mixes);
    QFETCH(bool, isBlocked);
    m_fixture->addSound(u"rain"_qs, u"sound"_qs, 1);
    m_fixture->addSound(u"wind"_qs, u"sound"_qs, 2);
    m_fixture->addSoundWithoutFile(u"fire"_qs, u"sound"_qs);
    for (const QString &soundId : mixes) {
        auto *mix = m_fixture->context()->insertNew<Mix>();
        if (!soundId.isEmpty())
            mix->setSoundVolumes({{soundId, 0.5f}});
    }
    QVERIFY(m_fixture->context()->save());
    auto state = loadedState();
    QCOMPARE(state->isAnySoundInSavedMix(), isBlocked);
}

void TestManageStorageState::deletingRemovesTheFileAndClearsThePath()
{
    Sound *rain = m_fixture->addSound(u"rain"_qs, u"sound"_qs, 1);
    QVERIFY(m_fixture->context()->save());
    // Read before the deletion, which clears the path this is built from.
    const QString file = fileOf(rain);
    auto state = loadedState();
    QCOMPARE(state->filteredSounds().size(), 1);

    state->deleteSound(rain);

    QVERIFY(state->filteredSounds().isEmpty());
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(rain->localAudioFilePath(), std::nullopt);
    // No pending changes means that deleteSound saved the cleared path itself.
    QVERIFY(!m_fixture->context()->hasChanges());
    QVERIFY(m_printed.isEmpty());
}

// Removal from the mix doesn't depend on the file: the engine drops the sound, while the list, the
// total and the stored path stay as they were because the file is still there.
void TestManageStorageState::aPlayingSoundLeavesTheMixEvenWhenItsRemovalFails()
{
    Sound *rain = m_fixture->addSound(u"rain"_qs, u"sound"_qs, 1);
    QVERIFY(m_fixture->context()->save());
    toggleAndWait(*m_engine, rain, 0.5f);
    QVERIFY(m_engine->isSelected(rain));
    auto state = loadedState({u"rain"_qs});
    const qint64 total = state->totalSizeInBytes();

    state->deleteSound(rain);

    QVERIFY(!m_engine->isSelected(rain));
    QCOMPARE(state->filteredSounds(), QList<Sound *>({rain}));
    QCOMPARE(state->totalSizeInBytes(), total);
    // Keeps the comparison above from passing merely as 0 == 0.
    QVERIFY(total > 0);
    QVERIFY(rain->localAudioFilePath().has_value());
    QCOMPARE(m_printed, QStringList({u"\n❌ Error: The disk refused.\n\n"_qs}));
}

// In name order the failing "rain" lies between the other two, so the cleared path of "wind" shows
// that the run went on past the error. The three deletions give one printed error and a single
// save.
void TestManageStorageState::deleteAllGoesOnAfterAFailure()
{
    Sound *brook = m_fixture->addSound(u"brook"_qs, u"sound"_qs, 1);
    Sound *rain = m_fixture->addSound(u"rain"_qs, u"sound"_qs, 2);
    Sound *wind = m_fixture->addSound(u"wind"_qs, u"sound"_qs, 3);
    QVERIFY(m_fixture->context()->save());
    auto state = loadedState({u"rain"_qs});
    // Attached after the setup's own save, so the count covers deleteAllSounds alone.
    QSignalSpy saved(m_fixture->context(), &ObjectContext::didSave);

    state->deleteAllSounds();

    QCOMPARE(state->filteredSounds(), QList<Sound *>({rain}));
    QCOMPARE(brook->localAudioFilePath(), std::nullopt);
    QCOMPARE(wind->localAudioFilePath(), std::nullopt);
    QVERIFY(rain->localAudioFilePath().has_value());
    QCOMPARE(m_printed.size(), 1);
    QCOMPARE(saved.count(), 1);
}

QTEST_GUILESS_MAIN(TestManageStorageState)
#include "tst_managestoragestate.moc"
