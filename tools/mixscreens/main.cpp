#include "components/AppFonts.h"
#include "components/TabBarController.h"
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/Mix.h"
#include "library/PreloadedSoundsManager.h"
#include "library/Sound.h"
#include "mixes/MixRecords.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/Console.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "QmlPlugins.h"

namespace {

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Mixes of the first built-in sounds, one more sound in each.
QList<Mix *> addMixes(ObjectContext &context, const QList<Sound *> &sounds, int from, int to)
{
    static const QStringList names{"deep FOREST nights", "Beach", "Mix 9", "mix 10", "Rainy attic", "Zen garden", "Night train"};
    QList<Mix *> mixes;
    for (int i = from; i < to; ++i) {
        Mix *mix = context.insertNew<Mix>();
        mix->setId(newMixID());
        mix->setName(names[i]);
        QHash<QString, float> volumes;
        for (int j = 0; j <= i && j < sounds.size(); ++j)
            volumes.insert(sounds[(i + j) % sounds.size()]->safeID(), 0.5f);
        mix->setSoundVolumes(volumes);
        mixes.append(mix);
    }
    context.save();
    return mixes;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Screen class."), QStringLiteral("NAME"),
                                    QStringLiteral("large"));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("Folder for the PNG files."),
                                    QStringLiteral("DIR"));
    parser.addOptions({device, output});
    parser.process(application);
    const auto profile = DeviceProfile::named(parser.value(device));
    if (!profile || !parser.isSet(output)) {
        Console::printError(QStringLiteral("Usage: lunavendrel-mix-screens --device %1 --output DIR")
                                .arg(DeviceProfile::names().join(QLatin1Char('|'))));
        return 2;
    }
    Device::setMainScreen(*profile);
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    installAppFonts();

    QTemporaryDir root;
    DataLocations::setRoot(root.path());
    DataController controller;
    ObjectContext *context = controller.container()->viewContext();
    PreloadedSoundsManager::shared().loadPreloadedSounds(*context);
    context->save();
    const QList<Sound *> sounds = context->fetch<Sound>(Sound::fetchRequest());
    MixerEngine::Dependencies dependencies;
    dependencies.makeAudioOutput = [] { return std::make_unique<OfflineAudioOutput>(); };
    dependencies.tickInterval = std::chrono::hours(24);
    MixerEngine engine(std::move(dependencies));
    TabBarController tabBarController;
    tabBarController.setSelectedTab(Tab::mixes);

    QQmlApplicationEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/"));
    qml.setInitialProperties({{QStringLiteral("managedObjectContext"), QVariant::fromValue(context)},
                              {QStringLiteral("mixerEngine"), QVariant::fromValue(&engine)},
                              {QStringLiteral("tabBarController"), QVariant::fromValue(&tabBarController)}});
    qml.load(QUrl(QStringLiteral("qrc:/mixscreens/MixScreens.qml")));
    auto *window = qml.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(qml.rootObjects().constFirst());
    if (!window)
        return 1;
    const QDir folder(parser.value(output));
    folder.mkpath(QStringLiteral("."));
    const auto shoot = [&](const QString &page) {
        wait(400);
        const QString file = folder.filePath(QStringLiteral("mixes-%1-%2.png").arg(page, parser.value(device)));
        if (!window->grabWindow().save(file))
            Console::printError(QStringLiteral("Cannot write %1").arg(file));
    };
    shoot(QStringLiteral("empty"));
    QList<Mix *> mixes = addMixes(*context, sounds, 0, 1);
    shoot(QStringLiteral("1"));
    mixes += addMixes(*context, sounds, 1, 3);
    shoot(QStringLiteral("3"));
    mixes += addMixes(*context, sounds, 3, 7);
    shoot(QStringLiteral("7"));
    engine.setSelectedMix(mixes[1]);
    shoot(QStringLiteral("current"));
    window->setProperty("sheetMix", QVariant::fromValue(mixes[0]));
    for (const QString &sheet : {QStringLiteral("MixOptions"), QStringLiteral("MixName"), QStringLiteral("MixDeletion")}) {
        window->setProperty("sheet", sheet);
        shoot(sheet);
    }
    return 0;
}
