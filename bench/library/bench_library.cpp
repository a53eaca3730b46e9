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

// Times the import alone on a freshly loaded store; freshRoot gives every
// iteration an empty data root of its own.
void timeImports(benchmark::State &state, bool freshRoot)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QTemporaryDir> root;
        if (freshRoot) {
            root = std::make_unique<QTemporaryDir>();
            DataLocations::setRoot(root->path());
        }
        auto controller = std::make_unique<DataController>();
        state.ResumeTiming();
        PreloadedSoundsManager::shared().loadPreloadedSounds(*controller->container()->viewContext());
        state.PauseTiming();
        controller.reset();
        root.reset();
        state.ResumeTiming();
    }
}

// First launch: an empty store; the import copies all 224 package files.
void firstLaunchImport(benchmark::State &state)
{
    timeImports(state, true);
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
    timeImports(state, false);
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
