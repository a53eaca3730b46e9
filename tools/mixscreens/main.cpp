/*
 * Renders the mixes screen in its successive states and saves a picture of each. The sounds are
 * loaded into a scratch store first, the QML scene is loaded over it, and mixes are then added in
 * steps while the window stays open, so each picture builds on the state left by the one before.
 * After the lists come a selected mix and three sheets opened over a mix. QML warnings are
 * gathered throughout and count against the exit code just as a failed save does.
 */
#include "ScratchData.h"
#include "ScreenTool.h"

#include "components/TabBarController.h"
#include "components/TabEnvironment.h"
#include "engine/EngineEnvironment.h"
#include "engine/MixerEngine.h"
#include "library/Mix.h"
#include "library/PreloadedSoundsManager.h"
#include "library/RecordID.h"
#include "library/Sound.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/StoreEnvironment.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "QmlPlugins.h"

namespace {

// Mixes of the first built-in sounds, one more sound in each.
QList<Mix *> addMixes(ObjectContext &context, const QList<Sound *> &sounds, int from, int to)
{
    // Mixes are named by index, so from and to must stay within 0 and 7.
    static const QStringList names{"deep FOREST nights", "Beach",      "Mix 9",      "mix 10",
                                   "Rainy attic",        "Zen garden", "Night train"};
    QList<Mix *> mixes;
    for (int i = from; i < to; ++i) {
        Mix *mix = context.insertNew<Mix>();
        mix->setId(newRecordID());
        mix->setName(names[i]);
        QHash<QString, float> volumes;
        // Mix i starts at sound i and takes i + 1 sounds, wrapping round at the end of the list.
        // With ten sounds, mix 2 holds sounds 2, 3 and 4. An empty list skips the loop, so the
        // modulo never divides by zero.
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
    const auto tool = ScreenTool::setUp(application, QStringLiteral("lunavendrel-mix-screens"));
    if (!tool)
        return 2;

    // Declared ahead of the QML engine and therefore destroyed after it, so the store and mixer
    // outlive the scene that uses them.
    ScratchData data;
    ObjectContext *context = data.context();
    PreloadedSoundsManager::shared().loadPreloadedSounds(*context);
    context->save();
    const QList<Sound *> sounds = context->fetch<Sound>(Sound::fetchRequest());
    MixerEngine &engine = data.engine();
    TabBarController tabBarController;
    tabBarController.setSelectedTab(Tab::mixes);

    QQmlApplicationEngine qml;
    // Connected before the load, so that warnings raised while the scene is being created are
    // caught too.
    const QmlWarnings warnings(qml);
    qml.addImportPath(QStringLiteral("qrc:/"));
    // The scene's objects come to life during load, so the environments are filled first.
    StoreEnvironment::instance()->setManagedObjectContext(context);
    EngineEnvironment::instance()->setMixerEngine(&engine);
    TabEnvironment::instance()->setTabBarController(&tabBarController);
    qml.load(QUrl(QStringLiteral("qrc:/mixscreens/MixScreens.qml")));
    auto *window = qml.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(qml.rootObjects().constFirst());
    if (!window)
        return 1;
    bool isSaved = true;
    const auto shoot = [&](const QString &page) {
        ScreenTool::wait(400);
        // The save stands left of the && so that it still runs after an earlier picture has
        // failed.
        isSaved = tool->save(window, QStringLiteral("mixes-%1-%2").arg(page, tool->deviceName())) && isSaved;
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
    // The mix is set before the sheet is named, so a sheet finds its mix when it opens.
    window->setProperty("sheetMix", QVariant::fromValue(mixes[0]));
    for (const QString &sheet :
         {QStringLiteral("MixOptions"), QStringLiteral("MixName"), QStringLiteral("MixDeletion")}) {
        window->setProperty("sheet", sheet);
        shoot(sheet);
    }
    // The warnings are checked first, so they are printed even when a picture could not be saved.
    return warnings.printAndCheck() && isSaved ? 0 : 1;
}
