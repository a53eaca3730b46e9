/*
 * Checks the texts, colours, counts and filters that the mixer displays. The rule objects get
 * plain values: a flag, a number of seconds, a count map or a Sound. Where those values come from
 * a running engine, the test builds an EngineFixture, switches sounds on one after another and
 * hands the engine's answers to the rules. The remaining tests call the rules directly or on a
 * sound without a file, since nothing has to play.
 */
#include "EngineFixture.h"

#include "components/NamedColor.h"
#include "library/Mix.h"
#include "mixes/MixerBarRules.h"
#include "mixes/SoundTypeSectionRules.h"

#include <QTest>

// The mixer's texts and looks as functions of the engine's state.
class TestMixerRules : public QObject
{
    Q_OBJECT

private slots:
    void barLinesFollowTheSelection_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("hasMix");
        // A QVariant, so that an invalid one can stand for a mix without a name.
        QTest::addColumn<QVariant>("mixName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one sound") << QStringList{"Rain"} << false << QVariant() << "Rain"
                                   << "1 item";
        QTest::newRow("two in selection order") << QStringList{"Wind", "Rain"} << false << QVariant() << "Wind & Rain"
                                                << "2 items";
        // From three sounds on, the title no longer lists names.
        QTest::newRow("three") << QStringList{"Rain", "Wind", "Fire"} << false << QVariant() << "Current Mix"
                               << "3 items";
        // A selected mix takes over both lines: its name replaces the title and "Saved Mix"
        // replaces the item count, although two sounds are selected.
        QTest::newRow("saved mix") << QStringList{"Rain", "Wind"} << true << QVariant("Night") << "Night"
                                   << "Saved Mix";
        QTest::newRow("saved mix without a name") << QStringList{"Rain"} << true << QVariant() << "☽"
                                                  << "Saved Mix";
    }

    void barLinesFollowTheSelection()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, hasMix);
        QFETCH(QVariant, mixName);
        QFETCH(QString, title);
        QFETCH(QString, summary);
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        int index = 0;
        for (const QString &name : names) {
            Sound *sound = fixture.addSound(name.toLower(), "sound", index++);
            sound->setNameProperty(name);
            // Waiting after each toggle makes the selection order the row's order, which the title
            // for two sounds shows: Wind, then Rain, gives "Wind & Rain".
            toggleAndWait(*engine, sound, 0.5f);
        }
        // The mix is given no volumes, so the title can only come from its name and not from
        // sounds stored in it.
        if (hasMix) {
            auto *mix = qobject_cast<Mix *>(fixture.context()->insert("Mix"));
            mix->setNameProperty(mixName);
            engine->setSelectedMix(mix);
        }
        const MixerBarRules texts;
        QCOMPARE(engine->nowPlayingTitle(), title);
        // With the flag off, the engine's text passes through as the second line.
        QCOMPARE(texts.secondLine(false, 0, engine->nowPlayingArtist()), summary);
        QCOMPARE(texts.secondLineColor(false), QColor(Qt::white));
        // A running timer shows the time left instead, whatever the selection.
        QCOMPARE(texts.secondLine(true, 2527, engine->nowPlayingArtist()), QStringLiteral("00:42:07"));
        QCOMPARE(texts.secondLineColor(true), namedColor(NamedColor::PotionDenotive));
    }

    void sectionsHaveTheirTitlesLimitsAndFilters_data()
    {
        // The enum travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("filter");
        // The count comes from the row and the limit from the type: 10 for sounds, 1 for music and
        // for brainwave. The filter for this type is "all", not the type's own name as in the
        // other two rows.
        QTest::newRow("sounds") << int(SoundType::sound) << 3 << "Sounds"
                                << "3/10"
                                << "Add Sounds"
                                << "all";
        QTest::newRow("music") << int(SoundType::music) << 1 << "Music"
                               << "1/1"
                               << "Add Music"
                               << "music";
        QTest::newRow("brainwave") << int(SoundType::brainwave) << 0 << "Brainwave"
                                   << "0/1"
                                   << "Add Brainwave"
                                   << "brainwave";
    }

    void sectionsHaveTheirTitlesLimitsAndFilters()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        const auto soundType = SoundType(type);
        // QTEST compares with the named column of the current row directly, so this column needs
        // no QFETCH.
        QTEST(SoundTypeSectionRules::title(soundType), "title");
        QFETCH(QString, countText);
        QCOMPARE(SoundTypeSectionRules::countText(count, soundType), countText);
        QFETCH(QString, pill);
        QCOMPARE(SoundTypeSectionRules::addPillText(soundType), pill);
        QFETCH(QString, filter);
        QCOMPARE(SoundTypeSectionRules::addFilter(soundType), filter);
    }

    void sectionCountsComeFromTheEngine()
    {
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        // Different numbers for each type, 3, 1 and 0, so that mixed-up types would show in the
        // counts.
        for (int i = 0; i < 3; ++i)
            toggleAndWait(*engine, fixture.addSound(QStringLiteral("s%1").arg(i), "sound", i), 0.5f);
        toggleAndWait(*engine, fixture.addSound("piano", "music", 3), 0.5f);
        const SoundTypeSectionRules rules;
        // Read only after the last toggle: the map is a value and doesn't follow later changes of
        // the selection.
        const QVariantMap counts = engine->soundTypeCountMap();
        QCOMPARE(rules.count(counts, SoundTypeForQml::Sound), 3);
        QCOMPARE(rules.count(counts, SoundTypeForQml::Music), 1);
        QCOMPARE(rules.count(counts, SoundTypeForQml::Brainwave), 0);
        // A missing entry counts 0.
        QCOMPARE(rules.count({}, SoundTypeForQml::Music), 0);
    }

    void rowsShowCapitalisedNamesAndTheFirstCategory_data()
    {
        // Name, categories and type are QVariants because the properties may be unset; an invalid
        // QVariant sets them so.
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QVariant>("categories");
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("section");
        // Every word of the name gets a capital, and of the two categories only the first is
        // shown, capitalised as well.
        QTest::newRow("words") << QVariant("ocean waves") << QVariant(QStringList{"nature", "water"})
                               << QVariant("sound") << "Ocean Waves"
                               << "Nature" << int(SoundType::sound);
        // A missing name shows the moon sign, a missing category list an empty text. The type is
        // still honoured.
        QTest::newRow("no name, no categories") << QVariant() << QVariant() << QVariant("music") << "☽"
                                                << "" << int(SoundType::music);
        // A type text that is not one of the known ones falls back to sound, so the row still has
        // a section to appear in.
        QTest::newRow("other type is a sound")
            << QVariant("hum") << QVariant(QStringList{"noise"}) << QVariant("drone") << "Hum"
            << "Noise" << int(SoundType::sound);
        // An empty category list gives the same empty text as a missing one, and a missing type
        // the same section as an unknown one.
        QTest::newRow("no type is a sound") << QVariant("hum") << QVariant(QStringList{}) << QVariant() << "Hum"
                                            << "" << int(SoundType::sound);
        QTest::newRow("brainwave") << QVariant("alpha") << QVariant(QStringList{"focus"}) << QVariant("brainwave")
                                   << "Alpha"
                                   << "Focus" << int(SoundType::brainwave);
    }

    void rowsShowCapitalisedNamesAndTheFirstCategory()
    {
        QFETCH(QVariant, name);
        QFETCH(QVariant, categories);
        QFETCH(QVariant, type);
        QFETCH(int, section);
        EngineFixture fixture;
        // Only the record's properties matter here, so the sound needs no audio file and no
        // engine.
        Sound *sound = fixture.addSoundWithoutFile("s", std::nullopt);
        sound->setNameProperty(name);
        sound->setCategoriesProperty(categories);
        sound->setTypeProperty(type);
        const SoundTypeSectionRules rules;
        QTEST(rules.shownName(sound), "shownName");
        QTEST(rules.firstCategory(sound), "category");
        // The section that lists the sound.
        QCOMPARE(int(sound->soundType()), section);
    }

    void emptySectionText()
    {
        // The apostrophe is the typographic U+2019; a straight one in the text would fail the
        // comparison.
        QCOMPARE(SoundTypeSectionRules().emptyText(), QStringLiteral("You don\u2019t have any in this mix"));
    }
};

QTEST_MAIN(TestMixerRules)
#include "tst_mixerrules.moc"
