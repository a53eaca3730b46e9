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
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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

private:
    Sound *add(const QString &name, const QStringList &categories, double created, bool isFavorite = false);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<DataController> m_controller;
    std::unique_ptr<FetchedResultsModel> m_fetch;
};

namespace {

const Device::ScreenClasses small{true, false, false, false};
const Device::ScreenClasses compact{false, true, false, false};
const Device::ScreenClasses medium{false, false, true, false};
const Device::ScreenClasses large{false, false, false, true};
const Device::ScreenClasses unclassed{};

QStringList namesOf(const QVariant &column)
{
    auto *model = qobject_cast<HangedColumnModel *>(column.value<QObject *>());
    QStringList names;
    for (int i = 0; model && i < model->rowCount(); ++i)
        names.append(
            qobject_cast<Sound *>(model->index(i).data(HangedColumnModel::SoundRole).value<QObject *>())->safeName());
    return names;
}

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
            else if (qobject_cast<HangedColumnModel *>(value.value<QObject *>()))
                values.append(namesOf(value).join(','));
            else
                values.append(value.toString());
        }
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
    QAbstractItemModelTester hangedTester{&hanged, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester listedTester{&listed, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

void TestSoundsModels::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    DataLocations::setRoot(m_root->path());
    m_controller = std::make_unique<DataController>();
    m_fetch
        = std::make_unique<FetchedResultsModel>(m_controller->container()->viewContext(), SoundsRules::fetchRequest());
    QVERIFY(m_fetch->performFetch());
}

void TestSoundsModels::cleanup()
{
    m_fetch.reset();
    m_controller.reset();
    DataLocations::setRoot({});
}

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
    model.setSounds(m_fetch.get());
    QCOMPARE(model.rowsPerColumn(), 4);
    QCOMPARE(model.rowCount(), 3);
    const int role = HangedSoundsModel::ColumnSoundsRole;
    QCOMPARE(namesOf(model.index(0).data(role)), (QStringList{"Sound 0", "Sound 1", "Sound 2", "Sound 3"}));
    QCOMPARE(namesOf(model.index(1).data(role)), (QStringList{"Sound 4", "Sound 5", "Sound 6", "Sound 7"}));
    QCOMPARE(namesOf(model.index(2).data(role)), (QStringList{"Sound 8", "Sound 9"}));

    model.setSelectedFilter("favorite");
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.showsFavoritesHint());
}

void TestSoundsModels::listedModelRowsAndSeparators()
{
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
    QCOMPARE(rows, (QStringList{"Forest/Wind first", "Forest/Pines last", "Rain/Drops first last"}));
}

void TestSoundsModels::recordChangesAreGatheredAndToldAsRowChanges()
{
    Sound *rain = add("Rain", {"Nature"}, 1);
    HangedSoundsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSounds(m_fetch.get());
    auto *firstColumn = qobject_cast<HangedColumnModel *>(
        model.index(0).data(HangedSoundsModel::ColumnSoundsRole).value<QObject *>());
    QVERIFY(firstColumn);
    QAbstractItemModelTester columnTester(firstColumn, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy columnInsertions(firstColumn, &QAbstractItemModel::rowsInserted);
    QSignalSpy columnChanges(firstColumn, &QAbstractItemModel::dataChanged);

    for (int i = 0; i < 50; ++i)
        add(QStringLiteral("Imported %1").arg(i), {"Nature"}, 0);
    QCOMPARE(model.filteredCount(), 1);
    QTRY_COMPARE(model.filteredCount(), 51);
    // The new columns in one insertion; the three under Rain in another.
    QCOMPARE(insertions.count(), 1);
    QCOMPARE(columnInsertions.count(), 1);
    QCOMPARE(namesOf(QVariant::fromValue(static_cast<QObject *>(firstColumn))).first(), "Rain");

    rain->setIsFavorite(true);
    QCoreApplication::processEvents();
    QCOMPARE(columnChanges.count(), 0);
    QCOMPARE(changes.count(), 0);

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
    QTest::newRow("a rename between keystrokes")
        << QStringList{"ra", "rai", "=Rainy Owl", "rai", "ra", "=Owl", "rai", "r"};
}

void TestSoundsModels::searchesChangeRowsInPlace()
{
    QFETCH(QStringList, searches);
    const QStringList names{"Rain",  "Wind",        "Pines", "Drops", "Rain Forest", "Window Rain",
                            "Ocean", "Brown Noise", "Train", "Owl",   "Crow",        "River"};
    for (int i = 0; i < names.size(); ++i)
        add(names[i], {i % 3 ? "Nature" : "City", i % 2 ? "Rain" : "Wind"}, 100 - i);
    TestedModels models(m_fetch.get());
    HangedSoundsModel &hanged = models.hanged;
    ListedSoundsModel &listed = models.listed;
    QSignalSpy hangedResets(&hanged, &QAbstractItemModel::modelReset);
    QSignalSpy listedResets(&listed, &QAbstractItemModel::modelReset);
    // Each column's own model, checked as well from the moment a view asks
    // for it.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> columnTesters;
    QSet<QObject *> columns;
    int columnResets = 0;
    const auto watchColumns = [&] {
        for (int c = 0; c < hanged.rowCount(); ++c) {
            auto *column = qobject_cast<HangedColumnModel *>(
                hanged.index(c).data(HangedSoundsModel::ColumnSoundsRole).value<QObject *>());
            QVERIFY(column);
            if (columns.contains(column))
                continue;
            columns.insert(column);
            columnTesters.push_back(std::make_unique<QAbstractItemModelTester>(
                column, QAbstractItemModelTester::FailureReportingMode::QtTest));
            connect(column, &QAbstractItemModel::modelReset, this, [&] { ++columnResets; });
        }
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
            QCoreApplication::processEvents();
            continue;
        }
        hanged.setSearchText(search);
        listed.setSearchText(search);
        HangedSoundsModel freshHanged;
        ListedSoundsModel freshListed;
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
// model resets, each column keeps its places and changes their sounds, and
// both end as models made for the new order.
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
    auto *firstColumn = qobject_cast<HangedColumnModel *>(
        hanged.index(0).data(HangedSoundsModel::ColumnSoundsRole).value<QObject *>());
    QVERIFY(firstColumn);
    QAbstractItemModelTester columnTester(firstColumn, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy listedResets(&listed, &QAbstractItemModel::modelReset);
    QSignalSpy columnResets(firstColumn, &QAbstractItemModel::modelReset);

    pines->setCreationDate(QDateTime::fromSecsSinceEpoch(60, Qt::UTC));
    QTRY_COMPARE(namesOf(QVariant::fromValue(static_cast<QObject *>(firstColumn))),
                 (QStringList{"Pines", "Rain", "Wind", "Drops"}));
    HangedSoundsModel freshHanged;
    ListedSoundsModel freshListed;
    freshHanged.setSounds(m_fetch.get());
    freshListed.setSounds(m_fetch.get());
    QCOMPARE(rowsOf(hanged), rowsOf(freshHanged));
    QCOMPARE(rowsOf(listed), rowsOf(freshListed));
    QCOMPARE(listedResets.count(), 1);
    QCOMPARE(columnResets.count(), 0);
}

QTEST_GUILESS_MAIN(TestSoundsModels)
#include "tst_soundsmodels.moc"
