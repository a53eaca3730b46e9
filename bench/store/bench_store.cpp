/*
 * Times a bulk insert with its save, and a fetch sorted by name, on a store of 10,000 sounds. One
 * catalogue in memory feeds both cases: the insert case writes it into a new data root per
 * iteration, while the fetch case writes it once and reads it back through a fresh or a kept
 * controller. Making the controllers stays outside the timed parts.
 */
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

constexpr int soundCount = 10'000;

// Mixed case and letters outside ASCII give the locale's comparison real work in the sorted fetch.
const QStringList words = {"rain", "Ocean", "wind", "Forêt", "thunder", "Brown noise", "café", "Night", "stream", "Öl"};

// The catalogue of the benchmark, built once so that only the store is timed.
struct SoundValues
{
    QString id, name, type, iconPath;
    QStringList categories, tags;
    QDateTime creationDate;
};

const std::vector<SoundValues> &catalogue()
{
    // The ids are random, but being built once they are the same for every case in the process.
    static const std::vector<SoundValues> values = [] {
        std::vector<SoundValues> sounds;
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1'600'000'000, Qt::UTC);
        for (int i = 0; i < soundCount; ++i) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
            // Neither factor shares a divisor with its modulus, so ten names in a row use ten
            // different words, and the 10,000 numbers are all different and out of order: i = 1
            // gives "Night 7919", i = 2 gives "thunder 5838" (15838 % 10000).
            sounds.push_back({id,
                              QStringLiteral("%1 %2").arg(words[(i * 7) % words.size()]).arg((i * 7919) % soundCount),
                              i % 5 == 0 ? QStringLiteral("music") : QStringLiteral("sound"),
                              QStringLiteral("sounds/%1/%1.png").arg(id),
                              QStringList{words[i % words.size()], QStringLiteral("nature")},
                              QStringList{QStringLiteral("popular")}, start.addSecs(i)});
        }
        return sounds;
    }();
    return values;
}

// Inserts only; the save is left to the caller.
void fill(ObjectContext *context)
{
    for (const SoundValues &values : catalogue()) {
        Sound *sound = context->insertNew<Sound>();
        sound->setId(values.id);
        sound->setName(values.name);
        sound->setType(values.type);
        sound->setCategories(values.categories);
        sound->setTags(values.tags);
        sound->setCreationDate(values.creationDate);
        sound->setLocalIconFilePath(values.iconPath);
    }
}

FetchRequest byName()
{
    FetchRequest request = Sound::fetchRequest();
    request.sortDescriptors = {SortDescriptor::localizedStandard(QStringLiteral("name"))};
    return request;
}

// Inserting 10,000 sounds into a new store and saving them.
void InsertAndSave10000Sounds(benchmark::State &state)
{
    // Called for its effect: the catalogue is built here and not within the first timed fill.
    catalogue();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir root;
        DataLocations::setRoot(root.path());
        auto controller = std::make_unique<DataController>();
        ObjectContext *context = controller->container()->viewContext();
        state.ResumeTiming();

        fill(context);
        if (!context->save())
            state.SkipWithError("save failed");

        state.PauseTiming();
        // Closed with the timer paused, and before the folder under it is removed at the end of
        // the iteration.
        controller.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(InsertAndSave10000Sounds)->Unit(benchmark::kMillisecond);

// Fetching 10,000 stored sounds sorted by name in the locale's order: in a
// fresh view context (every record read from the file) and again in the same
// context (the records are already there).
void FetchSortedByName(benchmark::State &state)
{
    const bool fresh = state.range(0) == 1;
    // Fixes the locale, so that the sort order and its cost do not follow the settings of the
    // machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir root;
    DataLocations::setRoot(root.path());
    {
        // The block ends the writer before another controller opens the store, which then has to
        // get its records from the saved file.
        DataController writer;
        fill(writer.container()->viewContext());
        writer.container()->viewContext()->save();
    }
    // With fresh = 0 this controller serves every iteration: the first fetch fills its context and
    // later ones find the records there. With fresh = 1 it is replaced, untimed, before each
    // fetch.
    auto controller = std::make_unique<DataController>();
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            controller = std::make_unique<DataController>();
            state.ResumeTiming();
        }
        const QList<Sound *> sounds = controller->container()->viewContext()->fetch<Sound>(byName());
        if (sounds.size() != soundCount)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(sounds.data());
    }
}
BENCHMARK(FetchSortedByName)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
