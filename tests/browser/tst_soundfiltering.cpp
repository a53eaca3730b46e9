/*
 * Checks the rules that turn a catalogue into filter titles, a hanged list, a listed list and its
 * sections. Each row describes its sounds as SoundSpec values; fetched() writes them to a new
 * store and reads them back, and the rule under test gets the result. Expected values are mostly
 * plain names, so a row shows order as well as membership. The filter table runs every query
 * through both layouts, which differ in whether a sound's second category or tag counts.
 */
#include "browser/SoundFiltering.h"
#include "browser/SoundsRules.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

// One catalogue entry as a test writes it; an unset name or date stays unset.
struct SoundSpec
{
    // A null name means unset, which differs from an empty one.
    QString name;
    QStringList categories;
    QStringList tags;
    // Seconds since 1970, fractions allowed.
    std::optional<double> created;
    bool isFavorite = false;
};
using Catalogue = QList<SoundSpec>;
using Section = std::pair<QString, QStringList>;

// Lets the type travel through the test table's columns and QFETCH; lists of it are then covered
// too.
Q_DECLARE_METATYPE(SoundSpec)
Q_DECLARE_METATYPE(Section)

// Every test fills a fresh store and reads it back through the screen's own
// fetch, so the functions see the sounds in name order as on screen.
class TestSoundFiltering : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row, not just each function, so rows do not see one another's sounds.
    void init();
    void cleanup();

    void collectFilters_data();
    void collectFilters();
    void hasRecentlyAddedSounds_data();
    void hasRecentlyAddedSounds();
    void filteredSounds_data();
    void filteredSounds();
    void newestFirst_data();
    void newestFirst();
    void sections_data();
    void sections();

private:
    QList<Sound *> fetched(const Catalogue &catalogue);

    // Declared before the controller, so the directory is removed after the store is closed.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<DataController> m_controller;
};

namespace {

// Uses safeName(), so an unnamed sound appears as the moon character that the tables expect.
QStringList namesOf(const QList<Sound *> &sounds)
{
    QStringList names;
    for (const Sound *sound : sounds)
        names.append(sound->safeName());
    return names;
}

// Undated, so these sounds keep their name order when sorted by date.
SoundSpec named(const QString &name, const QStringList &categories = {}, const QStringList &tags = {})
{
    return {name, categories, tags, std::nullopt, false};
}

SoundSpec dated(const QString &name, std::optional<double> created, const QStringList &categories = {})
{
    return {name, categories, {}, created, false};
}

// The catalogue the filter table runs on: each sound is dated, so the
// expected lists are newest first.
const Catalogue filterCatalogue{
    {"Forest After Rain", {"Forest", "Rain"}, {"calm", "deep"}, 600, false},
    {"Rain On Umbrella", {"Rain"}, {}, 500, true},
    {"Ocean Waves", {"Nature"}, {"Favorite"}, 400, false},
    {QString(), {}, {"night"}, 300, true},
    {QString::fromUtf8("Caf\u00e9 Night"), {"city"}, {}, 200, false},
    {"Thunder", {}, {}, 100, true},
};

} // namespace

void TestSoundFiltering::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The root is set before the controller is made, so that its store is created in the new
    // directory.
    DataLocations::setRoot(m_root->path());
    m_controller = std::make_unique<DataController>();
}

void TestSoundFiltering::cleanup()
{
    // The store closes before the root is put back; the directory itself lasts until the next
    // init() replaces it or the test object goes.
    m_controller.reset();
    DataLocations::setRoot({});
}

// Inserts in the row's order but returns the order of the fetch request, so a row can list its
// sounds out of order on purpose. The inserts are not saved first; the fetch finds them in the
// same context.
QList<Sound *> TestSoundFiltering::fetched(const Catalogue &catalogue)
{
    ObjectContext *context = m_controller->container()->viewContext();
    for (const SoundSpec &spec : catalogue) {
        Sound *sound = context->insertNew<Sound>();
        // isNull() rather than isEmpty(), so that only a spec without a name leaves the name
        // unset.
        if (!spec.name.isNull())
            sound->setName(spec.name);
        if (!spec.categories.isEmpty())
            sound->setCategories(spec.categories);
        if (!spec.tags.isEmpty())
            sound->setTags(spec.tags);
        // Milliseconds keep the fractions: 1.25 becomes 1250.
        if (spec.created)
            sound->setCreationDate(QDateTime::fromMSecsSinceEpoch(qint64(*spec.created * 1000), Qt::UTC));
        sound->setIsFavorite(spec.isFavorite);
    }
    QString error;
    const QList<Sound *> sounds = context->fetch<Sound>(SoundsRules::fetchRequest(), &error);
    // QVERIFY2 returns without a value on failure, which a function returning a list cannot do,
    // hence the lambda. A failure is recorded, but fetched() still goes on and returns the list.
    [&] { QVERIFY2(error.isEmpty(), qPrintable(error)); }();
    return sounds;
}

void TestSoundFiltering::collectFilters_data()
{
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<QStringList>("filters");

    QTest::newRow("empty catalogue") << Catalogue{} << QStringList{};
    // Birds comes before Piano in the fetch, so its nature leads, Piano's music follows and the
    // second nature is dropped. Among the tags, P sorts before n.
    QTest::newRow("tags sorted upper case first, then categories by sound name")
        << Catalogue{named("Piano", {"music", "nature"}, {"Popular"}), named("Birds", {"nature"}, {"new"})}
        << QStringList{"Popular", "new", "nature", "music"};
    // Repeats are dropped within the tags and within the categories, but not between the two
    // groups.
    QTest::newRow("a text both tag and category is in each group")
        << Catalogue{named("Rain", {"rain"}, {"rain"})} << QStringList{"rain", "rain"};
    // The second calm and the second Rain are exact repeats and go; Calm and rain differ in case
    // and stay.
    QTest::newRow("repeats differing in case are kept")
        << Catalogue{named("A", {"Rain", "rain"}, {"calm"}), named("B", {"Rain"}, {"calm", "Calm"})}
        << QStringList{"Calm", "calm", "Rain", "rain"};
    // U+FF21 is below U+1F319 as a code point. In UTF-16 the latter starts with the unit D83C,
    // which is below FF21, so comparing units would turn the order round.
    QTest::newRow("code points, not UTF-16 units")
        << Catalogue{named("A", {}, {QString::fromUtf8("\U0001F319"), QString::fromUtf8("\uFF21")})}
        << QStringList{QString::fromUtf8("\uFF21"), QString::fromUtf8("\U0001F319")};
    // Composed, the accented letter is U+00E9 and sorts after f at U+0066; its raw first letter,
    // U+0065, would sort before f. The result still holds the text as it was written.
    QTest::newRow("tags compared after normalisation") << Catalogue{named("A", {}, {QString::fromUtf8("e\u0301"), "f"})}
                                                       << QStringList{"f", QString::fromUtf8("e\u0301")};
}

void TestSoundFiltering::collectFilters()
{
    QFETCH(Catalogue, catalogue);
    QFETCH(QStringList, filters);
    QCOMPARE(SoundsRules::collectFilters(fetched(catalogue)), filters);
}

void TestSoundFiltering::hasRecentlyAddedSounds_data()
{
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<std::optional<double>>("lastUpdate");
    QTest::addColumn<bool>("expected");

    const double update = 1'700'000'000;
    const Catalogue fresh{dated("New", update)};
    QTest::newRow("no stored update time") << fresh << std::optional<double>() << false;
    QTest::newRow("no sounds") << Catalogue{} << std::optional(update) << false;
    // 604800 seconds are seven days. The limit is included, and the next row, one second older,
    // falls outside.
    QTest::newRow("created exactly a week before")
        << Catalogue{dated("A", update - 604800)} << std::optional(update) << true;
    QTest::newRow("a second more") << Catalogue{dated("A", update - 604801)} << std::optional(update) << false;
    QTest::newRow("created after the update") << Catalogue{dated("A", update + 60)} << std::optional(update) << true;
    // One sound within the week is enough, whatever the others' dates are.
    QTest::newRow("one recent among old ones")
        << Catalogue{dated("A", 0), dated("B", update - 10), dated("C", std::nullopt)} << std::optional(update) << true;
    // Taken as second 0, the sound is exactly 604800 seconds older than this update time, so it
    // just counts.
    QTest::newRow("undated counts as 1970") << Catalogue{dated("A", std::nullopt)} << std::optional(604800.0) << true;
}

void TestSoundFiltering::hasRecentlyAddedSounds()
{
    QFETCH(Catalogue, catalogue);
    QFETCH(std::optional<double>, lastUpdate);
    QFETCH(bool, expected);
    QCOMPARE(SoundsRules::hasRecentlyAddedSounds(fetched(catalogue), lastUpdate), expected);
}

void TestSoundFiltering::filteredSounds_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("hanged");
    QTest::addColumn<QStringList>("listed");

    const QString moon = QString::fromUtf8("\u263D");
    const QString cafe = QString::fromUtf8("Caf\u00e9 Night");
    // Dates fall from 600 to 100 in this order, and both layouts must return it unchanged.
    const QStringList everything{"Forest After Rain", "Rain On Umbrella", "Ocean Waves", moon, cafe, "Thunder"};
    const QStringList none;
    const auto row = [](const char *name, const char *filter, const QString &search, const QStringList &hanged,
                        const QStringList &listed) {
        QTest::newRow(name) << QString::fromUtf8(filter) << search << hanged << listed;
    };
    row("all passes everything", "all", "", everything, everything);
    // Only the lower-case word passes everything. All is looked up as a tag or category, and no
    // sound has it.
    row("All is a category name", "All", "", none, none);
    row("favourites", "favorite", "", {"Rain On Umbrella", moon, "Thunder"}, {"Rain On Umbrella", moon, "Thunder"});
    // Ocean Waves carries the tag Favorite but is not marked as a favourite, so its absence shows
    // that the tag is not consulted.
    row("Favorite is favourites mode, not the tag", "Favorite", "", {"Rain On Umbrella", moon, "Thunder"},
        {"Rain On Umbrella", moon, "Thunder"});
    row("favourites with a search", "FAVORITE", "rain", {"Rain On Umbrella"}, {"Rain On Umbrella"});
    // Forest After Rain has Forest first and Rain second. The hanged layout looks at both, the
    // listed one only at the first.
    row("second category only in the hanged layout", "Rain", "", {"Forest After Rain", "Rain On Umbrella"},
        {"Rain On Umbrella"});
    row("first tag in both layouts", "calm", "", {"Forest After Rain"}, {"Forest After Rain"});
    // The same split holds for tags: deep comes second on Forest After Rain, after calm.
    row("second tag only in the hanged layout", "deep", "", {"Forest After Rain"}, none);
    row("tag of a sound without categories", "night", "", {moon}, {moon});
    // The category is stored as Rain, and unlike the search text the filter is not folded to one
    // case.
    row("categories compare with case", "rain", "", none, none);
    // A sound must pass both: Forest After Rain has the category but not the searched word.
    row("filter and search together", "Rain", "umbrella", {"Rain On Umbrella"}, {"Rain On Umbrella"});
    row("search ignores case", "all", "RAIN", {"Forest After Rain", "Rain On Umbrella"},
        {"Forest After Rain", "Rain On Umbrella"});
    // The search text is not trimmed. Forest After Rain ends with the word, so no blank follows it
    // there.
    row("a trailing blank is searched", "all", "rain ", {"Rain On Umbrella"}, {"Rain On Umbrella"});
    // The moon and Thunder are single words and drop out.
    row("a blank finds names with blanks", "all", " ", {"Forest After Rain", "Rain On Umbrella", "Ocean Waves", cafe},
        {"Forest After Rain", "Rain On Umbrella", "Ocean Waves", cafe});
    row("an unnamed sound is found as the moon", "all", moon, {moon}, {moon});
    // The search uses E with a combining accent and the stored name a single accented letter; they
    // match once normalised and compared without case.
    row("canonically equivalent texts match", "all", QString::fromUtf8("CAFE\u0301"), {cafe}, {cafe});
    // Case is ignored but accents are not, so a plain e does not find the accented one.
    row("accents must match", "all", "cafe", none, none);
    row("plain letters find an accented name", "all", "NIGHT", {cafe}, {cafe});
}

void TestSoundFiltering::filteredSounds()
{
    QFETCH(QString, filter);
    QFETCH(QString, search);
    QFETCH(QStringList, hanged);
    QFETCH(QStringList, listed);

    const QList<Sound *> sounds = fetched(filterCatalogue);
    const SoundQuery query(filter, search);
    QCOMPARE(namesOf(HangedSoundsRules::filteredSounds(sounds, query)), hanged);
    QCOMPARE(namesOf(ListedSoundsRules::filteredSounds(sounds, query)), listed);
    // The test for a single sound must agree with the list built for the same query. Looking names
    // up works because no two sounds in this catalogue share one.
    for (Sound *sound : sounds) {
        QCOMPARE(HangedSoundsRules::matches(*sound, query), hanged.contains(sound->safeName()));
        QCOMPARE(ListedSoundsRules::matches(*sound, query), listed.contains(sound->safeName()));
    }
}

void TestSoundFiltering::newestFirst_data()
{
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<QStringList>("order");

    // Whole seconds alone would make all three dates equal and give a, b, c; the milliseconds put
    // b at 1500 before a at 1250.
    QTest::newRow("newest first, fractions count")
        << Catalogue{dated("a", 1.25), dated("b", 1.5), dated("c", 1.0)} << QStringList{"b", "a", "c"};
    // The three equal dates are inserted in reverse name order, so neither insertion order nor an
    // unstable sort can be relied on to pass.
    QTest::newRow("equal dates keep the name order")
        << Catalogue{dated("gamma", 5), dated("beta", 5), dated("Alpha", 5), dated("Newer", 6)}
        << QStringList{"Newer", "Alpha", "beta", "gamma"};
    // Z is dated only one second into 1970 and still comes before the undated sounds.
    QTest::newRow("undated after every dated sound, in name order")
        << Catalogue{dated("B", std::nullopt), dated("Z", 1), dated("A", std::nullopt)} << QStringList{"Z", "A", "B"};
}

void TestSoundFiltering::newestFirst()
{
    QFETCH(Catalogue, catalogue);
    QFETCH(QStringList, order);
    // The filter all with an empty search drops nothing, so only the order is under test.
    QCOMPARE(namesOf(HangedSoundsRules::filteredSounds(fetched(catalogue), SoundQuery("all", ""))), order);
}

void TestSoundFiltering::sections_data()
{
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<QList<Section>>("sections");

    // N, R and c have the codes 4E, 52 and 63, so capital letters come before small ones. A and D
    // share one section and keep their name order, both being undated.
    QTest::newRow("titles in code-point order")
        << Catalogue{named("A", {"Rain"}), named("B", {"city"}), named("C", {"Nature"}), named("D", {"Rain"})}
        << QList<Section>{{"Nature", {"C"}}, {"Rain", {"A", "D"}}, {"city", {"B"}}};
    // Wind also has Rain, but it is not repeated there.
    QTest::newRow("only under the first category")
        << Catalogue{named("Wind", {"Forest", "Rain"}), named("Drops", {"Rain"})}
        << QList<Section>{{"Forest", {"Wind"}}, {"Rain", {"Drops"}}};
    // Its tag calm does not open a section either.
    QTest::newRow("a sound without categories is in no section")
        << Catalogue{named("Loose", {}, {"calm"}), named("Kept", {"ocean waves"})}
        << QList<Section>{{"ocean waves", {"Kept"}}};
    // Old is the earlier date, 1 against 9, and so comes second.
    QTest::newRow("rows newest first within a section")
        << Catalogue{dated("Old", 1, {"Nature"}), dated("New", 9, {"Nature"})}
        << QList<Section>{{"Nature", {"New", "Old"}}};
}

void TestSoundFiltering::sections()
{
    QFETCH(Catalogue, catalogue);
    QFETCH(QList<Section>, sections);

    // sections() gets the list already filtered and sorted, as the listed layout's own filter
    // returns it.
    const QList<Sound *> filtered = ListedSoundsRules::filteredSounds(fetched(catalogue), SoundQuery("all", ""));
    QList<Section> actual;
    // Each section is reduced to its title and names, so that QCOMPARE can check titles, rows and
    // both orders at once.
    for (const ListedSoundsRules::Section &section : ListedSoundsRules::sections(filtered))
        actual.append({section.categoryName, namesOf(section.soundsInSection)});
    QCOMPARE(actual, sections);
}

QTEST_GUILESS_MAIN(TestSoundFiltering)
#include "tst_soundfiltering.moc"
