/*
 * Checks mixes from their order in the list and the texts on their cards to playing, creating,
 * renaming and deleting them. The tests work on the context and engine that an EngineFixture
 * supplies, with helpers that insert mixes, bind a sheet state to both and turn sounds into id
 * lists. Where the order of changes matters, an EngineLog records the engine's signals and the
 * test compares the whole sequence. Sounds load asynchronously, so a test waits for them before it
 * reads volumes or the final selection.
 */
#include "EngineFixture.h"

#include "library/RecordID.h"
#include "mixes/MixPlayback.h"
#include "mixes/MixSheetState.h"
#include "platform/console/Console.h"
#include "platform/device/Haptics.h"
#include "platform/store/ObjectContext.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

// Keeps the order of the input, because the cover test judges exactly that order.
QStringList idsOf(const QList<Sound *> &sounds)
{
    QStringList ids;
    for (const Sound *sound : sounds)
        ids.append(sound->safeID());
    return ids;
}

// Sorted, so comparisons don't depend on the order in which the sounds were selected or finished
// loading.
QStringList selectedIDs(const MixerEngine &engine)
{
    QStringList ids;
    for (const auto &selected : engine.selectedSounds())
        ids.append(selected.sound->safeID());
    ids.sort();
    return ids;
}

// A mix sheet's state on the test's own context and engine.
std::unique_ptr<MixSheetState> sheetOn(ObjectContext &context, MixerEngine &engine, Mix *mix = nullptr)
{
    // The state gets plain pointers to context, engine and mix, which must outlive it. Callers
    // often use it as a temporary that dies at the end of the statement; a mix it created stays
    // valid, as it belongs to the context. Without a mix the sheet is the one for creating.
    auto state = std::make_unique<MixSheetState>();
    state->setManagedObjectContext(&context);
    state->setMixerEngine(&engine);
    state->setMix(mix);
    return state;
}

// Only inserts and doesn't save, so a test that needs the record in the store calls save() itself.
// Each mix gets a new id, which keeps two mixes of the same name apart. The volumes are keyed by
// sound id.
Mix *insertMix(ObjectContext &context, const std::optional<QString> &name, const QHash<QString, float> &volumes = {})
{
    Mix *mix = context.insertNew<Mix>();
    mix->setId(newRecordID());
    mix->setName(name);
    mix->setSoundVolumes(volumes);
    return mix;
}

// What the engine went through, in order, as its signals tell it.
class EngineLog
{
public:
    // Each connection uses m_receiver as its context object, so Qt drops them when the log is
    // destroyed. A log in an inner block thus records just the steps of that block, and no lambda
    // runs with a dangling this.
    explicit EngineLog(MixerEngine &engine)
    {
        // Without a selected mix the shown name is the moon sign, which is logged as "none". A
        // selected mix without a name would read the same, so tests that use the log give their
        // mixes names.
        QObject::connect(&engine, &MixerEngine::selectedMixChanged, &m_receiver, [this, &engine] {
            m_entries.append(QStringLiteral("mix ")
                             + shownMixName(engine.selectedMix()).replace(QStringLiteral("☽"), QStringLiteral("none")));
        });
        // Ids and title are read while the signal is being delivered, so the entry shows what a
        // listener sees at that moment and not the state after the whole operation.
        QObject::connect(&engine, &MixerEngine::selectionUpdated, &m_receiver, [this, &engine] {
            m_entries.append(QStringLiteral("selection [%1] titled %2")
                                 .arg(selectedIDs(engine).join(QLatin1Char(' ')), engine.nowPlayingTitle()));
        });
        QObject::connect(&engine, &MixerEngine::isPlayingChanged, &m_receiver, [this, &engine] {
            m_entries.append(engine.isPlaying() ? QStringLiteral("playing") : QStringLiteral("paused"));
        });
    }
    QStringList entries() const { return m_entries; }

private:
    QObject m_receiver;
    QStringList m_entries;
};

} // namespace

class TestMixRules : public QObject
{
    Q_OBJECT

private slots:
    void mixesAreListedInTheLocalesNameOrder_data()
    {
        // The whole locale is the test parameter: the same order is expected with and without
        // collation rules.
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        // The test command's own locale, which has no collation rules.
        QTest::newRow("C") << QLocale::c();
    }

    // Case ignored and digits compared by their value, in either locale: a
    // plain comparison of code points would put "beach house" last and
    // "Mix 100" before "Mix 9".
    void mixesAreListedInTheLocalesNameOrder()
    {
        QFETCH(QLocale, locale);
        // The default locale belongs to the whole process, so it has to be set before the sorted
        // fetch and put back afterwards.
        QLocale::setDefault(locale);
        EngineFixture fixture;
        ObjectContext &context = *fixture.context();
        for (const char *name : {"mix 10", "Mix 9", "Beach", "beach house", "Mix 100"})
            insertMix(context, QString::fromUtf8(name));
        QVERIFY(context.save());
        const QList<Mix *> mixes = context.fetch<Mix>(
            FetchRequest{Mix::entityDescription().name, {SortDescriptor::localizedStandard(QStringLiteral("name"))}});
        // Put back before the comparison, because a failing QCOMPARE leaves the function at once.
        QLocale::setDefault(QLocale::system());
        QStringList names;
        for (const Mix *mix : mixes)
            names.append(shownMixName(mix));
        QCOMPARE(names, (QStringList{"Beach", "beach house", "Mix 9", "mix 10", "Mix 100"}));
    }

    // The order goes by code point, not by UTF-16 unit. U+1D49C is stored as a surrogate pair
    // starting with D835, which is less than FF41, so comparing units would put it behind the
    // full-width letter instead of in front.
    void coverShowsNamesDescendingByCodePoint_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("letters") << QStringList{"A", "B", "C", "D"} << QStringList{"D", "C", "B", "A"};
        // Code points descending: a is 0x61, Z is 0x5A and M is 0x4D, so the lower-case name
        // leads.
        QTest::newRow("lower case first")
            << QStringList{"Zebra", "apple", "Moss"} << QStringList{"apple", "Zebra", "Moss"};
        // U+1D49C lies beyond every letter of the first plane, also beyond U+FF41.
        QTest::newRow("beyond the first plane") << QStringList{"ａ", "\U0001D49C"} << QStringList{"\U0001D49C", "ａ"};
        // The composed é and e followed by U+0301 count as equal, so the longer name with " z" is
        // the greater one and comes first. Comparing the raw text would put the composed form
        // first, as E9 is greater than 65.
        QTest::newRow("canonical forms are one name")
            << QStringList{"Caf\u00e9", "Cafe\u0301 z", "Cafe"} << QStringList{"Cafe\u0301 z", "Caf\u00e9", "Cafe"};
    }

    void coverShowsNamesDescendingByCodePoint()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        EngineFixture fixture;
        QList<Sound *> sounds;
        for (const QString &name : names) {
            // The name doubles as the id, which lets idsOf() return the names for the comparison.
            Sound *sound = fixture.addSoundWithoutFile(name, std::nullopt);
            sound->setName(name);
            sounds.append(sound);
        }
        QCOMPARE(idsOf(coverOrder(sounds)), expected);
    }

    void cardShowsTheNameCapitalisedAndCountsStoredSounds()
    {
        EngineFixture fixture;
        ObjectContext &context = *fixture.context();
        Sound *rain = fixture.addSoundWithoutFile(QStringLiteral("rain"), std::nullopt);
        Sound *wind = fixture.addSoundWithoutFile(QStringLiteral("wind"), std::nullopt);
        // "gone" belongs to no sound, so of the two stored entries only rain counts. The capitals
        // inside FOREST are lowered in the title, not just the first letters raised.
        Mix *named = insertMix(context, QStringLiteral("deep FOREST nights"), {{"rain", 0.4f}, {"gone", 0.3f}});
        // Neither key matches a fetched sound, which brings the count down to 0.
        Mix *unnamed = insertMix(context, std::nullopt, {{"gone", 0.3f}, {"", 0.2f}});
        QCOMPARE(mixCardTitle(named), QStringLiteral("Deep Forest Nights"));
        QCOMPARE(mixCardTitle(unnamed), QStringLiteral("☽"));

        // wind is fetched but not stored in the mix, so it must not turn up in the result either.
        const QList<Sound *> fetched{rain, wind};
        const std::vector<MixSound> sounds = mixSounds(*named, fetched);
        QCOMPARE(sounds.size(), size_t(1));
        QCOMPARE(sounds[0].sound, rain);
        QCOMPARE(sounds[0].volume, 0.4f);
        // The singular is for exactly 1; both 0 and 2 take the plural.
        QCOMPARE(mixSoundCountText(qsizetype(sounds.size())), QStringLiteral("1 Sound"));
        QCOMPARE(mixSoundCountText(qsizetype(mixSounds(*unnamed, fetched).size())), QStringLiteral("0 Sounds"));
        QCOMPARE(mixSoundCountText(2), QStringLiteral("2 Sounds"));
    }

    void cardIsSpokenByItsTitleOrWhatItIs_data()
    {
        // Kept apart from the name so that a mix without a name and one with an empty name are
        // different rows.
        QTest::addColumn<bool>("hasName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("soundCount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("named") << true << "deep forest" << 2 << "Deep Forest";
        QTest::newRow("without a name") << false << QString() << 2 << "☽";
        // An empty or blank title would leave nothing to speak, so the sound count describes the
        // mix. A mix without a name doesn't get that far: its title is the moon sign, which is not
        // blank.
        QTest::newRow("empty") << true << "" << 3 << "Mix of 3 Sounds";
        QTest::newRow("spaces only") << true << "   " << 1 << "Mix of 1 Sound";
    }

    void cardIsSpokenByItsTitleOrWhatItIs()
    {
        QFETCH(bool, hasName);
        QFETCH(QString, name);
        QFETCH(int, soundCount);
        QFETCH(QString, expected);
        EngineFixture fixture;
        Mix *mix = insertMix(*fixture.context(), hasName ? std::optional<QString>(name) : std::nullopt);
        QCOMPARE(mixCardSpokenName(mix, soundCount), expected);
    }

    void tapPlaysTheMixAtItsVolumesAndTapAgainStops()
    {
        EngineFixture fixture;
        ObjectContext &context = *fixture.context();
        Sound *rain = fixture.addSound(QStringLiteral("rain"), std::nullopt, 0);
        Sound *wind = fixture.addSound(QStringLiteral("wind"), std::nullopt, 1);
        Sound *fire = fixture.addSound(QStringLiteral("fire"), std::nullopt, 2);
        std::unique_ptr<MixerEngine> engine = fixture.makeEngine();
        Mix *a = insertMix(context, QStringLiteral("A"), {{"rain", 0.3f}, {"wind", 0.6f}});
        Mix *b = insertMix(context, QStringLiteral("B"), {{"wind", 0.9f}, {"fire", 0.2f}});
        // Deliberately in another order than the mixes' entries, and holding one sound that each
        // mix lacks.
        const QList<Sound *> fetched{fire, rain, wind};
        // A sound is already playing without a mix, so the first tap also has to clear a selection
        // it didn't make.
        toggleAndWait(*engine, fire, 0.5f);

        HapticsRecorder haptics;
        {
            EngineLog log(*engine);
            // The mix is selected first, so the title already reads A when the old selection
            // empties; the sounds then join one by one. No "playing" entry appears because the
            // engine was playing before the tap.
            handleMixTap(*engine, a, mixSounds(*a, fetched));
            QVERIFY(waitForLoadedSounds(*engine));
            QCOMPARE(log.entries(),
                     (QStringList{"mix A", "selection [] titled A", "selection [rain] titled A",
                                  "selection [rain wind] titled A"}));
        }
        QCOMPARE(engine->nodeVolume(rain), 0.3f);
        QVERIFY(engine->isPlaying());

        // A to B: the shared sound comes back at B's volume.
        handleMixTap(*engine, b, mixSounds(*b, fetched));
        QVERIFY(waitForLoadedSounds(*engine));
        QCOMPARE(engine->selectedMix(), b);
        QCOMPARE(selectedIDs(*engine), (QStringList{"fire", "wind"}));
        // wind played at 0.6 in A and has to take over B's 0.9, so keeping the shared sound as it
        // was would fail here.
        QCOMPARE(engine->nodeVolume(wind), 0.9f);
        QCOMPARE(engine->nodeVolume(fire), 0.2f);

        {
            EngineLog log(*engine);
            // Stopping runs the other way round: the sounds leave first, still under the title B,
            // then the mix is unlinked and the engine pauses. Nothing is awaited, so all four
            // changes have to happen within the call.
            handleMixTap(*engine, b, mixSounds(*b, fetched));
            QCOMPARE(log.entries(),
                     (QStringList{"selection [wind] titled B", "selection [] titled B", "mix none", "paused"}));
        }
        QCOMPARE(engine->selectedMix(), nullptr);
        // Three taps so far, each with one feedback, the stopping tap included.
        QCOMPARE(haptics.feedback().size(), 3);

        // A mix of the same name is another mix: a tap plays it, and replaces
        // the sounds of the mix tapped before that are still on their way in.
        Mix *otherB = insertMix(context, QStringLiteral("B"), {{"fire", 0.7f}});
        // There is no wait between these two taps, so the second one arrives while the sounds of
        // the first may still be loading.
        handleMixTap(*engine, b, mixSounds(*b, fetched));
        handleMixTap(*engine, otherB, mixSounds(*otherB, fetched));
        QVERIFY(waitForLoadedSounds(*engine));
        QCOMPARE(engine->selectedMix(), otherB);
        QCOMPARE(selectedIDs(*engine), (QStringList{"fire"}));
        QCOMPARE(engine->nodeVolume(fire), 0.7f);
        // A sound of the first tap that arrived late would leave a second node attached, even if
        // the selection looked right.
        QCOMPARE(engine->engine().attachedNodeCount(), 1);
        QVERIFY(engine->isPlaying());
    }

    void createStoresTheSelectionsNodeVolumes()
    {
        EngineFixture fixture;
        ObjectContext &context = *fixture.context();
        Sound *rain = fixture.addSound(QStringLiteral("rain"), std::nullopt, 0);
        Sound *wind = fixture.addSound(QStringLiteral("wind"), std::nullopt, 1);
        Sound *unnamed = fixture.addSound(QStringLiteral("unnamed"), std::nullopt, 2);
        std::unique_ptr<MixerEngine> engine = fixture.makeEngine();
        toggleAndWait(*engine, rain, 0.5f);
        toggleAndWait(*engine, wind, 0.5f);
        toggleAndWait(*engine, unnamed, 0.5f);
        // Cleared only after loading: the sound stays selected but has no id under which its
        // volume could be stored.
        unnamed->setId(std::nullopt);
        // Moves rain away from the 0.5 it was toggled with, so the stored 0.8 shows that the
        // volumes are read from the nodes at the time of creating.
        engine->setNodeVolume(rain, 0.8f);

        Mix *mix = sheetOn(context, *engine)->createMix(QStringLiteral(" "));
        // An upper-case UUID in groups of 8, 4, 4, 4 and 12 digits. A missing id turns into an
        // empty text, which fails the match.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(mix->id().value_or(QString()))
                    .hasMatch());
        QCOMPARE(mix->name(), QStringLiteral(" "));
        QCOMPARE(mix->soundVolumes(), (QHash<QString, float>{{"rain", 0.8f}, {"wind", 0.5f}}));
        QCOMPARE(engine->selectedMix(), mix);
        QCOMPARE(engine->nowPlayingArtist(), QStringLiteral("Saved Mix"));
        // The sound without an id is left out of the record but remains in the selection.
        QCOMPARE(engine->selectedSounds().size(), size_t(3));
        // No pending changes are left, so createMix() has saved the record itself.
        QVERIFY(!context.hasChanges());
        // The same name again makes a second record instead of finding or replacing the first.
        QVERIFY(sheetOn(context, *engine)->createMix(QStringLiteral(" "))->id() != mix->id());
    }

    void renameRestartsPlaybackInPlace_data()
    {
        QTest::addColumn<bool>("isPlaying");
        // The complete log expected from renaming. Neither row has a mix or selection entry, so
        // the restart must not select the mix anew or touch its sounds.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("playing") << true << QStringList{"paused", "playing"};
        // A paused mix is never started, not even for a moment.
        QTest::newRow("paused") << false << QStringList{};
    }

    void renameRestartsPlaybackInPlace()
    {
        QFETCH(bool, isPlaying);
        QFETCH(QStringList, expected);
        EngineFixture fixture;
        ObjectContext &context = *fixture.context();
        std::unique_ptr<MixerEngine> engine = fixture.makeEngine();
        Mix *mix = insertMix(context, QStringLiteral("Old"));
        // Mix and playing state are set before the log exists, so their signals stay out of the
        // entries.
        engine->setSelectedMix(mix);
        engine->setIsPlaying(isPlaying);
        EngineLog log(*engine);
        sheetOn(context, *engine, mix)->renameMix(QStringLiteral("New"));
        QCOMPARE(log.entries(), expected);
        QCOMPARE(engine->isPlaying(), isPlaying);
        QCOMPARE(engine->nowPlayingTitle(), QStringLiteral("New"));
        QVERIFY(!context.hasChanges());
    }

    void deleteUnlinksOnlyTheSameRecord()
    {
        EngineFixture fixture;
        ObjectContext &context = *fixture.context();
        QList<Sound *> sounds;
        // Four sounds, because one or two would put their names into the title; with more, an
        // unlinked selection reads "Current Mix".
        for (int i = 0; i < 4; ++i)
            sounds.append(fixture.addSound(QStringLiteral("s%1").arg(i), std::nullopt, i));
        std::unique_ptr<MixerEngine> engine = fixture.makeEngine();
        for (Sound *sound : sounds)
            toggleAndWait(*engine, sound, 0.5f);
        // Same name but different ids: a comparison by name would unlink the playing mix when its
        // twin is deleted.
        Mix *playing = insertMix(context, QStringLiteral("Twin"));
        Mix *twin = insertMix(context, QStringLiteral("Twin"));
        QVERIFY(context.save());
        engine->setSelectedMix(playing);

        sheetOn(context, *engine, twin)->deleteMix();
        QCOMPARE(engine->selectedMix(), playing);
        QCOMPARE(engine->nowPlayingTitle(), QStringLiteral("Twin"));

        // Deleting the selected mix takes away only the link. Its sounds stay selected and go on
        // playing, now as an unsaved selection.
        sheetOn(context, *engine, playing)->deleteMix();
        QCOMPARE(engine->selectedMix(), nullptr);
        QCOMPARE(engine->nowPlayingTitle(), QStringLiteral("Current Mix"));
        QCOMPARE(engine->selectedSounds().size(), size_t(4));
        QVERIFY(engine->isPlaying());
        QVERIFY(context.fetch<Mix>(Mix::fetchRequest()).isEmpty());
        // A deleted record stays a usable object for whoever still holds it:
        // invalid, reading its defaults.
        QVERIFY(!playing->isValid());
        QCOMPARE(shownMixName(playing), QStringLiteral("☽"));
    }

    void failedSaveIsPrintedAndKeptForTheNextSave()
    {
        EngineFixture fixture;
        ObjectContext &context = *fixture.context();
        std::unique_ptr<MixerEngine> engine = fixture.makeEngine();
        QString printed;
        // The sink writes to a local variable, so it has to be emptied before this function ends.
        Console::setSink([&printed](const QString &text) { printed += text; });

        // Another connection takes the Mix table away, so the insert fails.
        QString createStatement;
        {
            // The block destroys the handle and the query at its end, but the connection stays
            // registered under its name and is fetched again below.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("saboteur"));
            database.setDatabaseName(fixture.dataRoot()
                                     + QStringLiteral("/Library/Application Support/LunavendrelDataModel.sqlite"));
            QVERIFY(database.open());
            QSqlQuery query(database);
            // The table's own CREATE statement is kept, so that it can be rebuilt later with the
            // same columns.
            QVERIFY(query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Mix'")) && query.next());
            createStatement = query.value(0).toString();
            QVERIFY(query.exec(QStringLiteral("DROP TABLE \"Mix\"")));
        }
        // Saving fails inside createMix(), yet the mix is returned, stays pending in the context
        // and becomes the selected one.
        Mix *mix = sheetOn(context, *engine)->createMix(QStringLiteral("Kept"));
        QVERIFY2(printed.startsWith(QStringLiteral("\n❌ Error: ")) && printed.endsWith(QStringLiteral("\n\n")),
                 qPrintable(printed));
        QVERIFY(context.hasChanges());
        QCOMPARE(engine->selectedMix(), mix);

        {
            QSqlDatabase database = QSqlDatabase::database(QStringLiteral("saboteur"));
            QSqlQuery query(database);
            // With the table back, the pending insert can succeed without the mix being created a
            // second time.
            QVERIFY(query.exec(createStatement));
            database.close();
        }
        // Qt wants no query or handle of a connection in use when it is removed, hence the block
        // around them above.
        QSqlDatabase::removeDatabase(QStringLiteral("saboteur"));
        Console::setSink({});
        QVERIFY(context.save());
        QVERIFY(!context.hasChanges());
    }
};

QTEST_GUILESS_MAIN(TestMixRules)
#include "tst_mixrules.moc"
