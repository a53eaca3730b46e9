/*
 * Times the filtering and grouping that the two sound layouts do, and the collecting of filters,
 * on one made-up catalogue without any window. The catalogue is built on first use and then
 * shared, so the benchmarks work on the same list and must leave it unchanged. Two helpers hold
 * the timing loops of the layouts, and the small functions around them only choose the filter and
 * search text.
 */
#include "browser/SoundFiltering.h"
#include "browser/SoundsRules.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A catalogue of 10,000 sounds in the screen's fetch order: 24 categories,
// a few tags each, dates spread over years with many repeats.
class Catalogue
{
public:
    Catalogue()
    {
        // The root has to move to the temporary directory before the controller is made, so that
        // the controller starts out on it.
        DataLocations::setRoot(m_root.path());
        m_controller = std::make_unique<DataController>();
        ObjectContext *context = m_controller->container()->viewContext();
        const QStringList words{"rain", "forest", "ocean", "night", "wind", "fire", "city", "birds"};
        for (int i = 0; i < 10'000; ++i) {
            Sound *sound = context->insertNew<Sound>();
            // The index picks the words, so the data is the same on every run: sound 10 is "ocean
            // forest 10", in "category 10" and "ocean", tagged "night" and "tag 0".
            sound->setName(QStringLiteral("%1 %2 %3").arg(words[i % 8], words[(i / 8) % 8]).arg(i));
            sound->setCategories(QStringList{QStringLiteral("category %1").arg(i % 24), words[i % 8]});
            sound->setTags(QStringList{words[(i / 3) % 8], QStringLiteral("tag %1").arg(i % 5)});
            // Dates repeat after 700 days, so 14 or 15 sounds share each one.
            sound->setCreationDate(QDateTime::fromSecsSinceEpoch(1'500'000'000 + (i % 700) * 86400));
            sound->setIsFavorite(i % 10 == 0);
        }
        sounds = context->fetch<Sound>(SoundsRules::fetchRequest());
    }

    // Fetched once, outside the timing loops; the pointers are borrowed and this class never
    // deletes them.
    QList<Sound *> sounds;

private:
    // Declared before the controller, so it is destroyed after it and the directory outlasts its
    // user.
    QTemporaryDir m_root;
    std::unique_ptr<DataController> m_controller;
};

Catalogue &catalogue()
{
    static Catalogue instance;
    return instance;
}

// What the listed layout derives on one render.
void listedRender(benchmark::State &state, const QString &filter, const QString &search)
{
    const QList<Sound *> &sounds = catalogue().sounds;
    for (auto _ : state) {
        // The query is built anew in each iteration, so its cost counts towards the render.
        const QList<Sound *> filtered = ListedSoundsRules::filteredSounds(sounds, SoundQuery(filter, search));
        qsizetype rows = 0;
        for (const ListedSoundsRules::Section &section : ListedSoundsRules::sections(filtered))
            rows += section.soundsInSection.size();
        benchmark::DoNotOptimize(rows);
    }
}

// Filters only: unlike the listed render, no sections are derived from the result.
void hangedRender(benchmark::State &state, const QString &filter, const QString &search)
{
    const QList<Sound *> &sounds = catalogue().sounds;
    for (auto _ : state)
        benchmark::DoNotOptimize(HangedSoundsRules::filteredSounds(sounds, SoundQuery(filter, search)).size());
}

void BM_listedSections_all(benchmark::State &state)
{
    listedRender(state, "all", "");
}
void BM_listedSections_search(benchmark::State &state)
{
    // 2349 of the 10,000 names contain "rain", as their first word, their second or both.
    listedRender(state, "all", "rain");
}
void BM_listedSections_category(benchmark::State &state)
{
    // "forest" is a category of every eighth sound, 1250 in all.
    listedRender(state, "forest", "");
}
void BM_hangedFilteredSounds_all(benchmark::State &state)
{
    hangedRender(state, "all", "");
}
void BM_hangedFilteredSounds_search(benchmark::State &state)
{
    hangedRender(state, "all", "rain");
}

void BM_collectFilters(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SoundsRules::collectFilters(catalogue().sounds).size());
}

} // namespace

// Nine repetitions are reported only as aggregates such as the median, which a single slow run
// hardly moves.
BENCHMARK(BM_listedSections_all)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_listedSections_search)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_listedSections_category)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_hangedFilteredSounds_all)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_hangedFilteredSounds_search)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_collectFilters)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
