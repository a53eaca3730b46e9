/*
 * Checks the arithmetic behind both sound layouts and drives their two models over a live fetch in
 * a temporary store, set up anew for each run. A test adds records, hands the fetch to a model and
 * compares rows; where it changes records afterwards, it lets the event loop turn, since the
 * models tell of record changes later and not inside the setter. Model testers and signal spies
 * stand beside the models, so the signals are judged as well as the final rows. The last test
 * feeds one column's places directly and follows its tiles through insertions, moves and redraws.
 */
#include "browser/HangedColumnModel.h"
#include "browser/HangedSoundsModel.h"
#include "browser/LayoutMetrics.h"
#include "browser/ListedSoundsModel.h"
#include "browser/SoundsRules.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/files/DataLocations.h"
#include "platform/store/FetchedResultsModel.h"
#include "platform/store/ObjectContext.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

// The layouts' sizes by screen class, and the two models over a live fetch
// (the process runs with the default large screen).
class TestSoundsModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hangedColumns_data();
    void hangedColumns();
    void favoritesHints_data();
    void favoritesHints();
    void hangedModelFillsColumnByColumn();
    void listedModelRowsAndSeparators();
    void recordChangesAreGatheredAndToldAsRowChanges();
    void searchesChangeRowsInPlace_data();
    void searchesChangeRowsInPlace();
    void reorderedRowsResetTheList();
    void columnPlacesKeepTheirTiles_data();
    void columnPlacesKeepTheirTiles();

private:
    Sound *add(const QString &name, const QStringList &categories, double created, bool isFavorite = false);

    // Destroyed in reverse order: the fetch first, then the controller whose context it was built
    // on, and the folder last. cleanup() keeps the same order for the first two.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<DataController> m_controller;
    std::unique_ptr<FetchedResultsModel> m_fetch;
};

namespace {

// The flags stand for small, compact, medium and large, in that order. unclassed has none set, and
// hangedColumns expects four rows for it, as for large.
const Device::ScreenClasses small{true, false, false, false};
const Device::ScreenClasses compact{false, true, false, false};
const Device::ScreenClasses medium{false, false, true, false};
const Device::ScreenClasses large{false, false, false, true};
const Device::ScreenClasses unclassed{};

QStringList namesOf(const QList<Sound *> &sounds)
{
    QStringList names;
    for (const Sound *sound : sounds)
        names.append(sound->safeName());
    return names;
}

// An entry that is no Sound becomes null here, and namesOf() dereferences each pointer it gets, so
// a column handed on to it may hold nothing but sounds.
QList<Sound *> soundsOf(const QVariant &column)
{
    QList<Sound *> sounds;
    for (const QVariant &object : column.toList())
        sounds.append(qobject_cast<Sound *>(object.value<QObject *>()));
    return sounds;
}

QStringList namesOf(const QVariant &column)
{
    return namesOf(soundsOf(column));
}

// One column's places as its view keeps them: given the column's sounds
// whenever the layout's model tells that they changed or that the column came
// (again), under Qt's model tester.
struct ColumnView
{
    // The connections keep this object's address, so a view must stay where it was built;
    // searchesChangeRowsInPlace holds its views by pointer for that reason. The connections have
    // places as their context and end with it. Removals are not followed: when a column goes, its
    // view keeps the last sounds until rowsInserted brings the column back.
    ColumnView(HangedSoundsModel &layout, int column)
    {
        const auto show = [&layout, column, this] {
            places.setSounds(soundsOf(layout.index(column).data(HangedSoundsModel::ColumnSoundsRole)));
        };
        show();
        QObject::connect(&layout, &QAbstractItemModel::dataChanged, &places,
                         [column, show](const QModelIndex &from, const QModelIndex &to) {
                             if (from.row() <= column && column <= to.row())
                                 show();
                         });
        QObject::connect(&layout, &QAbstractItemModel::rowsInserted, &places,
                         [column, show](const QModelIndex &, int first, int last) {
                             if (first <= column && column <= last)
                                 show();
                         });
    }

    HangedColumnModel places;
    QAbstractItemModelTester tester{&places, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// Every row of a model, every role, as text.
QStringList rowsOf(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        QStringList values;
        const QModelIndex row = model.index(i, 0);
        for (int role : model.roleNames().keys()) {
            const QVariant value = row.data(role);
            if (auto *sound = qobject_cast<Sound *>(value.value<QObject *>()))
                values.append(sound->safeName());
            else if (value.metaType() == QMetaType::fromType<QVariantList>())
                values.append(namesOf(value).join(','));
            else
                values.append(value.toString());
        }
        // roleNames() is a hash without a fixed order of keys; sorting lets two models with equal
        // rows give equal text.
        values.sort();
        rows.append(values.join('/'));
    }
    return rows;
}

// Both layouts' models over one fetch, each under Qt's model tester from
// before its first rows.
struct TestedModels
{
    explicit TestedModels(FetchedResultsModel *sounds)
    {
        hanged.setSounds(sounds);
        listed.setSounds(sounds);
    }

    HangedSoundsModel hanged;
    ListedSoundsModel listed;
    // Declared after the models, so the testers are attached before the constructor's body sets
    // the sounds and are gone before their models.
    QAbstractItemModelTester hangedTester{&hanged, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester listedTester{&listed, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

// Runs before each test function and before each of its data rows, so no row sees another's
// sounds. The root is set first, so that the controller made after it works under the temporary
// folder. The fetch runs while there are no sounds yet; those a test adds later reach it as
// changes.
void TestSoundsModels::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    DataLocations::setRoot(m_root->path());
    m_controller = std::make_unique<DataController>();
    m_fetch
        = std::make_unique<FetchedResultsModel>(m_controller->container()->viewContext(), SoundsRules::fetchRequest());
    QVERIFY(m_fetch->performFetch());
}

// The fetch goes before the context it was built on. The folder is deleted only when init()
// replaces m_root or the test object ends, and by then the controller is gone.
void TestSoundsModels::cleanup()
{
    m_fetch.reset();
    m_controller.reset();
    DataLocations::setRoot({});
}

// Inserts into the view context without saving. created counts seconds since the epoch, any
// fraction cut off; a higher number puts the sound nearer the top.
Sound *TestSoundsModels::add(const QString &name, const QStringList &categories, double created, bool isFavorite)
{
    Sound *sound = m_controller->container()->viewContext()->insertNew<Sound>();
    sound->setName(name);
    sound->setCategories(categories);
    sound->setCreationDate(QDateTime::fromSecsSinceEpoch(qint64(created), Qt::UTC));
    sound->setIsFavorite(isFavorite);
    return sound;
}

void TestSoundsModels::hangedColumns_data()
{
    QTest::addColumn<Device::ScreenClasses>("screen");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    // The column count rounds up: ten sounds in rows of four need two full columns and one of two,
    // so 3, while exactly four need 1. A small screen has three rows, so there the same four
    // sounds take 2.
    QTest::newRow("no sounds") << large << 0 << 4 << 0;
    QTest::newRow("one sound") << large << 1 << 4 << 1;
    QTest::newRow("four fill one column") << large << 4 << 4 << 1;
    QTest::newRow("four on a small screen") << small << 4 << 3 << 2;
    QTest::newRow("ten in four rows") << medium << 10 << 4 << 3;
    QTest::newRow("a screen of no class") << unclassed << 9 << 4 << 3;
}

void TestSoundsModels::hangedColumns()
{
    QFETCH(Device::ScreenClasses, screen);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QCOMPARE(HangedLayout::rowsPerColumn(screen), rows);
    QCOMPARE(HangedLayout::columnCount(count, rows), columns);
}

void TestSoundsModels::favoritesHints_data()
{
    QTest::addColumn<bool>("isFavoritesMode");
    QTest::addColumn<int>("count");
    QTest::addColumn<Device::ScreenClasses>("screen");
    QTest::addColumn<bool>("hanged");
    QTest::addColumn<bool>("listed");

    // The listed hint ends after one favourite and takes no account of the screen. The hanged hint
    // does: three favourites still show it on a large screen, with four rows to a column, but not
    // on a small one, where they fill all three rows.
    QTest::newRow("no favourites") << true << 0 << large << true << true;
    QTest::newRow("one favourite") << true << 1 << medium << true << true;
    QTest::newRow("two favourites") << true << 2 << small << true << false;
    QTest::newRow("three on a large screen") << true << 3 << large << true << false;
    QTest::newRow("three on a small screen") << true << 3 << small << false << false;
    QTest::newRow("four") << true << 4 << compact << false << false;
    QTest::newRow("not favourites mode") << false << 0 << large << false << false;
}

void TestSoundsModels::favoritesHints()
{
    QFETCH(bool, isFavoritesMode);
    QFETCH(int, count);
    QFETCH(Device::ScreenClasses, screen);
    QFETCH(bool, hanged);
    QFETCH(bool, listed);
    QCOMPARE(HangedLayout::showsFavoritesHint(isFavoritesMode, count, screen), hanged);
    QCOMPARE(ListedLayout::showsFavoritesHint(isFavoritesMode, count), listed);
}

void TestSoundsModels::hangedModelFillsColumnByColumn()
{
    for (int i = 0; i < 10; ++i)
        add(QStringLiteral("Sound %1").arg(i), {"Nature"}, 100 - i);
    HangedSoundsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // setSounds() reads the rows at once, so nothing here waits for the event loop. The creation
    // times fall from 100 to 91, which makes newest first the same as the numbering.
    model.setSounds(m_fetch.get());
    QCOMPARE(model.rowsPerColumn(), 4);
    QCOMPARE(model.rowCount(), 3);
    const int role = HangedSoundsModel::ColumnSoundsRole;
    QCOMPARE(namesOf(model.index(0).data(role)), (QStringList{"Sound 0", "Sound 1", "Sound 2", "Sound 3"}));
    QCOMPARE(namesOf(model.index(1).data(role)), (QStringList{"Sound 4", "Sound 5", "Sound 6", "Sound 7"}));
    QCOMPARE(namesOf(model.index(2).data(role)), (QStringList{"Sound 8", "Sound 9"}));

    // No sound is a favourite, so no column is left and the hint shows. Another test writes this
    // filter with a capital; both spellings select the favourites.
    model.setSelectedFilter("favorite");
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.showsFavoritesHint());
}

void TestSoundsModels::listedModelRowsAndSeparators()
{
    // Wind has two categories but is listed once, under its first. Loose has none and gets no row,
    // yet filteredCount() includes it: four sounds, three rows.
    add("Wind", {"Forest", "Rain"}, 3);
    add("Drops", {"Rain"}, 2);
    add("Pines", {"Forest"}, 1);
    add("Loose", {}, 0);
    ListedSoundsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSounds(m_fetch.get());
    QCOMPARE(model.filteredCount(), 4);
    QStringList rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex row = model.index(i);
        rows.append(
            QStringLiteral("%1/%2%3%4")
                .arg(row.data(ListedSoundsModel::CategoryNameRole).toString(),
                     qobject_cast<Sound *>(row.data(ListedSoundsModel::SoundRole).value<QObject *>())->safeName(),
                     row.data(ListedSoundsModel::IsFirstInSectionRole).toBool() ? " first" : "",
                     row.data(ListedSoundsModel::IsLastInSectionRole).toBool() ? " last" : ""));
    }
    // Within Forest the newer Wind (3) stands before Pines (1). A section of one row is both first
    // and last, as with Drops.
    QCOMPARE(rows, (QStringList{"Forest/Wind first", "Forest/Pines last", "Rain/Drops first last"}));
}

void TestSoundsModels::recordChangesAreGatheredAndToldAsRowChanges()
{
    Sound *rain = add("Rain", {"Nature"}, 1);
    HangedSoundsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSounds(m_fetch.get());
    // Made before the spies, so that the insertion of Rain's own place is not counted.
    ColumnView firstColumn(model, 0);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy columnInsertions(&firstColumn.places, &QAbstractItemModel::rowsInserted);
    QSignalSpy columnChanges(&firstColumn.places, &QAbstractItemModel::dataChanged);

    // Dated 0, the imported sounds fall below Rain with its 1, so the top place need not change.
    // 51 sounds in rows of four take the model from 1 column to 13.
    for (int i = 0; i < 50; ++i)
        add(QStringLiteral("Imported %1").arg(i), {"Nature"}, 0);
    // Still 1, because the fifty insertions are held until the event loop runs, which QTRY_COMPARE
    // lets it do.
    QCOMPARE(model.filteredCount(), 1);
    QTRY_COMPARE(model.filteredCount(), 51);
    // The new columns in one insertion; the three under Rain in another.
    QCOMPARE(insertions.count(), 1);
    QCOMPARE(columnInsertions.count(), 1);
    QCOMPARE(namesOf(firstColumn.places.sounds()).first(), "Rain");
    QCOMPARE(columnChanges.count(), 0);

    changes.clear();
    rain->setIsFavorite(true);
    // Lets a held change be told; without this turn the two zero counts would prove nothing. With
    // no favourites filter set, the flag changes neither the rows nor a column's sounds.
    QCoreApplication::processEvents();
    QCOMPARE(columnChanges.count(), 0);
    QCOMPARE(changes.count(), 0);

    // Under this filter the flag decides which sounds show, so the same setter now empties the
    // model. The filter itself acts at once, while the record's change again waits for the event
    // loop.
    model.setSelectedFilter("Favorite");
    QCOMPARE(model.filteredCount(), 1);
    rain->setIsFavorite(false);
    QTRY_COMPARE(model.filteredCount(), 0);
    QCOMPARE(resets.count(), 0);
}

// Searches typed, widened and cleared: both models end with the rows a model
// made for that search alone has, through row changes only. A step "=name"
// renames the Owl between keystrokes: a text typed before finds it anew.
void TestSoundsModels::searchesChangeRowsInPlace_data()
{
    QTest::addColumn<QStringList>("searches");
    QTest::newRow("narrowing") << QStringList{"r", "ra", "rai", "rain"};
    QTest::newRow("widening") << QStringList{"rain", "rai", "ra", "r", ""};
    QTest::newRow("to nothing and back") << QStringList{"w", "wx", "", "o"};
    QTest::newRow("disjoint") << QStringList{"rain", "wind", "pine", "drops"};
    // The second "rai" has to find Rainy Owl, and the third must no longer find it. Results
    // remembered from the search before would be wrong both times.
    QTest::newRow("a rename between keystrokes")
        << QStringList{"ra", "rai", "=Rainy Owl", "rai", "ra", "=Owl", "rai", "r"};
}

void TestSoundsModels::searchesChangeRowsInPlace()
{
    QFETCH(QStringList, searches);
    const QStringList names{"Rain",  "Wind",        "Pines", "Drops", "Rain Forest", "Window Rain",
                            "Ocean", "Brown Noise", "Train", "Owl",   "Crow",        "River"};
    // Every third sound, from Rain on, has City as its first category and the others Nature, so
    // the listed model has two sections to thin out. The falling dates keep the order of the
    // names, and twelve sounds fill three columns.
    for (int i = 0; i < names.size(); ++i)
        add(names[i], {i % 3 ? "Nature" : "City", i % 2 ? "Rain" : "Wind"}, 100 - i);
    TestedModels models(m_fetch.get());
    HangedSoundsModel &hanged = models.hanged;
    ListedSoundsModel &listed = models.listed;
    QSignalSpy hangedResets(&hanged, &QAbstractItemModel::modelReset);
    QSignalSpy listedResets(&listed, &QAbstractItemModel::modelReset);
    // A view of each column that ever showed, kept when its column goes, as
    // the strip keeps it; each shows what the layout's model holds.
    std::vector<std::unique_ptr<ColumnView>> columns;
    int columnResets = 0;
    // Makes views for columns seen for the first time, then compares those now showing. Views past
    // rowCount() are left out, since they still hold the sounds of columns that have gone.
    const auto watchColumns = [&] {
        for (int c = int(columns.size()); c < hanged.rowCount(); ++c) {
            columns.push_back(std::make_unique<ColumnView>(hanged, c));
            connect(&columns.back()->places, &QAbstractItemModel::modelReset, this, [&] { ++columnResets; });
        }
        for (int c = 0; c < hanged.rowCount(); ++c)
            QCOMPARE(namesOf(columns[c]->places.sounds()),
                     namesOf(hanged.index(c).data(HangedSoundsModel::ColumnSoundsRole)));
    };
    watchColumns();
    Sound *owl = nullptr;
    for (ManagedObject *object : m_fetch->objects()) {
        if (static_cast<Sound *>(object)->name() == "Owl")
            owl = static_cast<Sound *>(object);
    }
    QVERIFY(owl);
    for (const QString &search : searches) {
        if (search.startsWith('=')) {
            owl->setName(search.mid(1));
            // The rename reaches the models when the event loop runs. Nothing is compared in this
            // step; the next search shows whether the new name counts.
            QCoreApplication::processEvents();
            continue;
        }
        hanged.setSearchText(search);
        listed.setSearchText(search);
        HangedSoundsModel freshHanged;
        ListedSoundsModel freshListed;
        // Given the search before the sounds, the fresh models have no earlier search behind them,
        // which makes them the measure for the two that went through every step.
        freshHanged.setSearchText(search);
        freshListed.setSearchText(search);
        freshHanged.setSounds(m_fetch.get());
        freshListed.setSounds(m_fetch.get());
        QCOMPARE(rowsOf(hanged), rowsOf(freshHanged));
        QCOMPARE(rowsOf(listed), rowsOf(freshListed));
        watchColumns();
    }
    QCOMPARE(hangedResets.count(), 0);
    QCOMPARE(columnResets, 0);
    QCOMPARE(listedResets.count(), 0);
}

// A sound that becomes the newest moves ahead of rows that stay: the listed
// model resets, the first column keeps its places and moves them, and both
// end as models made for the new order.
void TestSoundsModels::reorderedRowsResetTheList()
{
    add("Rain", {"Nature"}, 50);
    add("Wind", {"Nature"}, 40);
    Sound *pines = add("Pines", {"Nature"}, 30);
    add("Drops", {"Nature"}, 20);
    add("Owl", {"Nature"}, 10);
    TestedModels models(m_fetch.get());
    HangedSoundsModel &hanged = models.hanged;
    ListedSoundsModel &listed = models.listed;
    ColumnView firstColumn(hanged, 0);
    QSignalSpy listedResets(&listed, &QAbstractItemModel::modelReset);
    QSignalSpy columnResets(&firstColumn.places, &QAbstractItemModel::modelReset);

    // 60 is later than Rain's 50, so Pines goes from third to first. Four sounds fit the column,
    // which leaves Owl in the second one.
    pines->setCreationDate(QDateTime::fromSecsSinceEpoch(60, Qt::UTC));
    // The view hears only dataChanged and rowsInserted from the layout, so it gets the new order
    // only if the hanged model tells of it that way; after a reset it would still show the old
    // one.
    QTRY_COMPARE(namesOf(firstColumn.places.sounds()), (QStringList{"Pines", "Rain", "Wind", "Drops"}));
    HangedSoundsModel freshHanged;
    ListedSoundsModel freshListed;
    freshHanged.setSounds(m_fetch.get());
    freshListed.setSounds(m_fetch.get());
    QCOMPARE(rowsOf(hanged), rowsOf(freshHanged));
    QCOMPARE(rowsOf(listed), rowsOf(freshListed));
    QCOMPARE(listedResets.count(), 1);
    QCOMPARE(columnResets.count(), 0);
}

// A column's places through a run of lists (one letter a sound): a tile
// whose sound stays in the column keeps it, moved to its new row, and is not
// drawn again; a place whose sound left shows a sound that came; places are
// made only past the most the column ever held, and never dropped, those
// below the sounds left empty.
void TestSoundsModels::columnPlacesKeepTheirTiles_data()
{
    QTest::addColumn<QStringList>("lists");
    // A's tile, number 0, ends in row 3 showing E, while tiles 1, 2 and 3 move up to rows 0 to 2
    // with B, C and D. No fifth tile is made.
    QTest::newRow("one gone above the others") << QStringList{"ABCD", "BCDE"};
    QTest::newRow("narrowed and widened again") << QStringList{"ABCD", "BD", "", "D", "ABCD"};
    // One more sound each time makes one more tile: 1, 2, 3. In the second list A's tile has to go
    // down to row 1; adding a row at the end and redrawing both would fail.
    QTest::newRow("grown past its places") << QStringList{"A", "BA", "CAB"};
    QTest::newRow("reordered") << QStringList{"ABC", "CAB", "BCA"};
    QTest::newRow("none kept") << QStringList{"AB", "CD", "EFG"};
}

void TestSoundsModels::columnPlacesKeepTheirTiles()
{
    QFETCH(QStringList, lists);
    QHash<QChar, Sound *> sounds;
    for (QChar letter : QStringLiteral("ABCDEFG"))
        sounds.insert(letter, add(letter, {"Nature"}, 0));
    HangedColumnModel column;
    QAbstractItemModelTester tester(&column, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The view's tiles, by row: each a number given when it is made, and
    // whether it was told to show another sound.
    QList<int> tiles;
    // Holds tile numbers, not rows, so a mark stays with its tile when a later move in the same
    // setSounds() shifts it.
    QSet<int> redrawn;
    int made = 0;
    connect(&column, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            tiles.insert(row, made++);
    });
    // The signal counts the target row as before the move. Moving row 0 to the end of four tells
    // 4, but with the tile taken out its index is 3; moving row 3 to the top tells 0, used as it
    // is. QList::move takes one item, hence the check for single rows.
    connect(&column, &QAbstractItemModel::rowsMoved, this,
            [&](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                QCOMPARE(first, last);
                tiles.move(first, to > first ? to - 1 : to);
            });
    connect(&column, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &from, const QModelIndex &to) {
        for (int row = from.row(); row <= to.row(); ++row)
            redrawn.insert(tiles[row]);
    });
    QSignalSpy removals(&column, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&column, &QAbstractItemModel::modelReset);

    int mostEver = 0;
    for (const QString &list : lists) {
        // Noted before setSounds(), because the slots change tiles during that call. Empty places
        // give null and are passed over, so a sound that comes back after a list without it may
        // take any tile.
        QHash<Sound *, int> tileBefore;
        for (int row = 0; row < column.rowCount(); ++row) {
            if (auto *sound
                = qobject_cast<Sound *>(column.index(row).data(HangedColumnModel::SoundRole).value<QObject *>()))
                tileBefore.insert(sound, tiles[row]);
        }
        QList<Sound *> next;
        for (QChar letter : list)
            next.append(sounds[letter]);
        redrawn.clear();
        column.setSounds(next);

        mostEver = std::max(mostEver, int(list.size()));
        // ABCD followed by BD gives 4 both times: a tile is made only for a new maximum, and a
        // shorter list takes none away.
        QCOMPARE(made, mostEver);
        QCOMPARE(column.rowCount(), mostEver);
        for (int row = 0; row < column.rowCount(); ++row) {
            auto *shown
                = qobject_cast<Sound *>(column.index(row).data(HangedColumnModel::SoundRole).value<QObject *>());
            QCOMPARE(shown, row < next.size() ? next[row] : nullptr);
            if (shown && tileBefore.contains(shown)) {
                QCOMPARE(tiles[row], tileBefore[shown]);
                QVERIFY(!redrawn.contains(tiles[row]));
            }
        }
        // sounds() leaves out the empty places, so it equals the list even where rowCount() is
        // larger.
        QCOMPARE(column.sounds(), next);
    }
    QCOMPARE(removals.count(), 0);
    QCOMPARE(resets.count(), 0);
}

QTEST_GUILESS_MAIN(TestSoundsModels)
#include "tst_soundsmodels.moc"
