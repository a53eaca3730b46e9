#include "browser/SoundsScreen.h"
#include "components/TabBarController.h"
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/FirebaseManager.h"
#include "library/PreloadedSoundsManager.h"
#include "library/Sound.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/Console.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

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
// sounds that ship with the app (their icons among them), the engine plays
// nowhere, and nothing needs the hosted services.
class SoundsTab
{
public:
    SoundsTab()
    {
        DataLocations::setRoot(m_root.path());
        m_controller = std::make_unique<DataController>();
        PreloadedSoundsManager::shared().loadPreloadedSounds(*context());
        MixerEngine::Dependencies dependencies;
        dependencies.makeAudioOutput = [] { return std::make_unique<OfflineAudioOutput>(); };
        m_engine = std::make_unique<MixerEngine>(std::move(dependencies));

        m_qml.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&m_qml, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                Console::printError(error.toString());
        });
        m_component = std::make_unique<QQmlComponent>(&m_qml, QUrl(QStringLiteral("qrc:/Lunavendrel/Browser/Sounds.qml")));
        if (m_component->isError())
            Console::printError(m_component->errorString());
        m_window.resize(int(Device::screenWidth()), int(Device::screenHeight()));
        m_window.show();
    }

    ObjectContext *context() const { return m_controller->container()->viewContext(); }
    qsizetype soundCount() const { return context()->fetch<Sound>(Sounds::fetchRequest()).size(); }

    // Makes the screen in the window and renders its first frame; then
    // takes it away again. Returns the time to the rendered frame, or none
    // when the screen cannot be made.
    std::optional<std::chrono::nanoseconds> firstFrame()
    {
        QElapsedTimer timer;
        timer.start();
        auto *screen = qobject_cast<QQuickItem *>(m_component->createWithInitialProperties(
            {{QStringLiteral("mixerEngine"), QVariant::fromValue(m_engine.get())},
             {QStringLiteral("managedObjectContext"), QVariant::fromValue(context())},
             {QStringLiteral("firebaseManager"), QVariant::fromValue(&m_firebaseManager)},
             {QStringLiteral("tabBarController"), QVariant::fromValue(&m_tabBarController)}}));
        if (!screen) {
            Console::printError(m_component->errorString());
            return std::nullopt;
        }
        screen->setSize(m_window.size());
        screen->setParentItem(m_window.contentItem());
        m_window.grabWindow();
        const std::chrono::nanoseconds elapsed(timer.nsecsElapsed());
        delete screen;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return elapsed;
    }

private:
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

} // namespace

BENCHMARK(BM_soundsTabFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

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
    return 0;
}
