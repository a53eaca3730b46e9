#include "browser/HangedSoundsModel.h"
#include "browser/ListedSoundsModel.h"
#include "browser/SoundsRules.h"
#include "components/TabBarController.h"
#include "components/TabEnvironment.h"
#include "engine/EngineEnvironment.h"
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/FirebaseManager.h"
#include "library/LibraryEnvironment.h"
#include "library/PreloadedSoundsManager.h"
#include "library/Sound.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/Console.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/StoreEnvironment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "QmlPlugins.h"

namespace {

// The Sounds tab as the app opens it on a large phone: the store holds the
// sounds that ship with the app (their icons among them) and `extraSounds`
// more made up, the engine plays nowhere, and nothing needs the hosted
// services.
class SoundsTab
{
public:
    explicit SoundsTab(int extraSounds = 0)
    {
        DataLocations::setRoot(m_root.path());
        m_controller = std::make_unique<DataController>();
        PreloadedSoundsManager::shared().loadPreloadedSounds(*context());
        addSounds(extraSounds);
        MixerEngine::Dependencies dependencies;
        dependencies.makeAudioOutput = [] { return std::make_unique<OfflineAudioOutput>(); };
        m_engine = std::make_unique<MixerEngine>(std::move(dependencies));
        StoreEnvironment::instance()->setManagedObjectContext(context());
        EngineEnvironment::instance()->setMixerEngine(m_engine.get());
        LibraryEnvironment::instance()->setFirebaseManager(&m_firebaseManager);
        TabEnvironment::instance()->setTabBarController(&m_tabBarController);

        m_qml.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&m_qml, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                Console::printError(error.toString());
        });
        m_component
            = std::make_unique<QQmlComponent>(&m_qml, QUrl(QStringLiteral("qrc:/Lunavendrel/Browser/Sounds.qml")));
        if (m_component->isError())
            Console::printError(m_component->errorString());
        m_window.resize(int(Device::screenWidth()), int(Device::screenHeight()));
        m_window.show();
    }

    ObjectContext *context() const { return m_controller->container()->viewContext(); }
    MixerEngine *engine() const { return m_engine.get(); }
    QQuickWindow &window() { return m_window; }
    qsizetype soundCount() const { return context()->fetch<Sound>(SoundsRules::fetchRequest()).size(); }

    // Makes the screen in the window and renders its first frame; then
    // takes it away again. Returns the time to the rendered frame, or none
    // when the screen cannot be made.
    std::optional<std::chrono::nanoseconds> firstFrame()
    {
        QElapsedTimer timer;
        timer.start();
        QQuickItem *screen = show();
        if (!screen)
            return std::nullopt;
        m_window.grabWindow();
        const std::chrono::nanoseconds elapsed(timer.nsecsElapsed());
        delete screen;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return elapsed;
    }

    // Makes the screen in the window; none when it cannot be made.
    QQuickItem *show()
    {
        auto *screen = qobject_cast<QQuickItem *>(m_component->create());
        if (!screen) {
            Console::printError(m_component->errorString());
            return nullptr;
        }
        screen->setSize(m_window.size());
        screen->setParentItem(m_window.contentItem());
        return screen;
    }

private:
    void addSounds(int count)
    {
        const QStringList words{"Rain", "Wind", "Forest", "Ocean", "Night", "River", "Storm", "Birds", "Fire", "Train"};
        const QStringList categories{"nature", "rain", "city", "noise", "water"};
        for (int i = 0; i < count; ++i) {
            Sound *sound = context()->insertNew<Sound>();
            sound->setId(QStringLiteral("made-up-%1").arg(i));
            sound->setName(QStringLiteral("%1 %2 %3").arg(words[i % 10], words[(i / 10) % 10]).arg(i));
            sound->setCategories(QStringList{categories[i % 5]});
            sound->setCreationDate(QDateTime::fromSecsSinceEpoch(1000000 + i, Qt::UTC));
        }
        context()->save();
    }

    QTemporaryDir m_root;
    std::unique_ptr<DataController> m_controller;
    std::unique_ptr<MixerEngine> m_engine;
    FirebaseManager m_firebaseManager;
    TabBarController m_tabBarController;
    QQmlEngine m_qml;
    std::unique_ptr<QQmlComponent> m_component;
    QQuickWindow m_window;
};

SoundsTab *tab = nullptr;

void BM_soundsTabFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        const auto elapsed = tab->firstFrame();
        if (!elapsed) {
            state.SkipWithError("The Sounds screen could not be made.");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*elapsed).count());
    }
    state.counters["sounds"] = double(tab->soundCount());
}

// Made by the first run of the benchmark that needs it, for its catalogue
// size: it moves the data root to its own.
std::unique_ptr<SoundsTab> largeTab;
int largeTabExtraSounds = 0;

// The layout's filtered list, and the one a model made afresh for the same
// search finds: they must be the same.
bool filterResultUnchanged(QQuickItem *screen, const QString &search, FetchedResultsModel &sounds)
{
    auto *shown = screen->findChild<FilteredSoundsModel *>();
    std::unique_ptr<FilteredSoundsModel> fresh;
    if (qobject_cast<HangedSoundsModel *>(shown))
        fresh = std::make_unique<HangedSoundsModel>();
    else
        fresh = std::make_unique<ListedSoundsModel>();
    fresh->setSearchText(search);
    fresh->setSounds(&sounds);
    return shown && shown->filteredSounds() == fresh->filteredSounds();
}

// A keystroke in the search field on the built-in catalogue and on one of
// 10,000 or 100,000 sounds: from the new text to the next frame rendered,
// typing "rain" and deleting it again.
void BM_searchKeystrokeToFrame(benchmark::State &state)
{
    if (!largeTab || largeTabExtraSounds != state.range(0)) {
        largeTab.reset();
        largeTab = std::make_unique<SoundsTab>(int(state.range(0)));
        largeTabExtraSounds = int(state.range(0));
    }
    QQuickItem *screen = largeTab->show();
    if (!screen) {
        state.SkipWithError("The Sounds screen could not be made.");
        return;
    }
    largeTab->window().grabWindow();
    FetchedResultsModel sounds(largeTab->context(), SoundsRules::fetchRequest());
    sounds.performFetch();
    const QStringList texts{"r", "ra", "rai", "rain", "rai", "ra", "r", ""};
    qsizetype step = 0;
    for (auto _ : state) {
        const QString &text = texts[step++ % texts.size()];
        QElapsedTimer timer;
        timer.start();
        largeTab->engine()->setSearchText(text);
        largeTab->window().grabWindow();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    if (!filterResultUnchanged(screen, largeTab->engine()->searchText(), sounds))
        state.SkipWithError("The filter result changed.");
    state.counters["sounds"] = double(sounds.count());
    delete screen;
    largeTab->engine()->setSearchText({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The floor of a keystroke: a plain text field alone in a window of the same
// size, from the new text to the next frame rendered.
void BM_plainTextFieldKeystrokeToFrame(benchmark::State &state)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        TextField { x: 20; y: 20; width: 390 }
    )",
                      QUrl());
    std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem *>(component.create()));
    if (!field) {
        state.SkipWithError("The text field could not be made.");
        return;
    }
    QQuickWindow window;
    window.resize(int(Device::screenWidth()), int(Device::screenHeight()));
    window.show();
    field->setParentItem(window.contentItem());
    window.grabWindow();
    const QStringList texts{"r", "ra", "rai", "rain", "rai", "ra", "r", ""};
    qsizetype step = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        field->setProperty("text", texts[step++ % texts.size()]);
        window.grabWindow();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

} // namespace

BENCHMARK(BM_plainTextFieldKeystrokeToFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_soundsTabFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_searchKeystrokeToFrame)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Device::setMainScreen(*DeviceProfile::named(QStringLiteral("large")));
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    SoundsTab soundsTab;
    tab = &soundsTab;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    largeTab.reset();
    return 0;
}
