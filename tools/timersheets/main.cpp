#include "components/AppFonts.h"
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/SleepTimer.h"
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

void addTimer(ObjectContext *context, const QString &name, const QString &type, int minutesAgo, bool isOn)
{
    auto *timer = context->insertNew<SleepTimer>();
    timer->setName(name);
    timer->setTimerType(type);
    timer->setIsOn(isOn);
    timer->setCreationDate(QDateTime::currentDateTime().addSecs(-60 * minutesAgo));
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
        Console::printError(QStringLiteral("Usage: lunavendrel-timer-sheets --device %1 --output DIR")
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
    addTimer(context, QStringLiteral("05:00:00"), QStringLiteral("Countdown"), 30, false);
    addTimer(context, QStringLiteral("22:30"), QStringLiteral("Clock"), 20, false);
    addTimer(context, QStringLiteral("00:45:00"), QStringLiteral("Countdown"), 10, true);
    MixerEngine::Dependencies dependencies;
    dependencies.makeAudioOutput = [] { return std::make_unique<OfflineAudioOutput>(); };
    dependencies.tickInterval = std::chrono::hours(24);
    MixerEngine engine(std::move(dependencies));

    QQmlApplicationEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/"));
    qml.setInitialProperties({{QStringLiteral("managedObjectContext"), QVariant::fromValue(context)},
                              {QStringLiteral("mixerEngine"), QVariant::fromValue(&engine)}});
    qml.load(QUrl(QStringLiteral("qrc:/timersheets/TimerSheets.qml")));
    auto *window = qml.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(qml.rootObjects().constFirst());
    if (!window)
        return 1;
    const QDir folder(parser.value(output));
    folder.mkpath(QStringLiteral("."));
    for (const QString &page : {QStringLiteral("list"), QStringLiteral("creation"), QStringLiteral("fade")}) {
        window->setProperty("page", page);
        wait(300);
        const QString file = folder.filePath(QStringLiteral("timer-%1-%2.png").arg(page, parser.value(device)));
        if (!window->grabWindow().save(file)) {
            Console::printError(QStringLiteral("Cannot write %1").arg(file));
            return 1;
        }
    }
    return 0;
}
