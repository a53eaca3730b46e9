#include "library/DataController.h"
#include "library/PreloadedSoundsManager.h"
#include "platform/bundle/Bundle.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The built-in import over the generated app package, as the app runs it at start.
namespace {

// First launch: an empty store; the import copies all 224 package files.
void firstLaunchImport(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir root;
        DataLocations::setRoot(root.path());
        auto controller = std::make_unique<DataController>();
        state.ResumeTiming();
        PreloadedSoundsManager::shared().loadPreloadedSounds(*controller->container()->viewContext());
        state.PauseTiming();
        controller.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(firstLaunchImport)->Unit(benchmark::kMillisecond)->Iterations(10);

// Later launch: the store already holds the table; nothing changes.
void laterLaunchImport(benchmark::State &state)
{
    QTemporaryDir root;
    DataLocations::setRoot(root.path());
    {
        DataController first;
        PreloadedSoundsManager::shared().loadPreloadedSounds(*first.container()->viewContext());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = std::make_unique<DataController>();
        state.ResumeTiming();
        PreloadedSoundsManager::shared().loadPreloadedSounds(*controller->container()->viewContext());
        state.PauseTiming();
        controller.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(laterLaunchImport)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
