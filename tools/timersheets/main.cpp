/*
 * Saves a picture of each of three timer pages, using one window and a scratch store filled with
 * three sample timers. The timers and environments are in place before the QML scene loads, then
 * the window's page property is switched between pictures. A failed setup exits with 2, a failed
 * load, save or warning check with 1.
 */
#include "ScratchData.h"
#include "ScreenTool.h"

#include "engine/EngineEnvironment.h"
#include "library/SleepTimer.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/StoreEnvironment.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "QmlPlugins.h"

namespace {

// The name carries the time itself, as "05:00:00" for a countdown or "22:30" for a clock. Creation
// dates are set back by different amounts, so the timers have a definite order by age.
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
    const auto tool = ScreenTool::setUp(application, QStringLiteral("lunavendrel-timer-sheets"));
    if (!tool)
        return 2;

    ScratchData data;
    ObjectContext *context = data.context();
    addTimer(context, QStringLiteral("05:00:00"), QStringLiteral("Countdown"), 30, false);
    addTimer(context, QStringLiteral("22:30"), QStringLiteral("Clock"), 20, false);
    addTimer(context, QStringLiteral("00:45:00"), QStringLiteral("Countdown"), 10, true);

    QQmlApplicationEngine qml;
    const QmlWarnings warnings(qml);
    qml.addImportPath(QStringLiteral("qrc:/"));
    StoreEnvironment::instance()->setManagedObjectContext(context);
    EngineEnvironment::instance()->setMixerEngine(&data.engine());
    qml.load(QUrl(QStringLiteral("qrc:/timersheets/TimerSheets.qml")));
    // Null when loading failed or the root object is not a window.
    auto *window = qml.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(qml.rootObjects().constFirst());
    if (!window)
        return 1;
    bool isSaved = true;
    for (const QString &page : {QStringLiteral("list"), QStringLiteral("creation"), QStringLiteral("fade")}) {
        window->setProperty("page", page);
        ScreenTool::wait(300);
        // Saving comes before the && so that one failure does not skip the remaining pages.
        isSaved = tool->save(window, QStringLiteral("timer-%1-%2").arg(page, tool->deviceName())) && isSaved;
    }
    // The warnings are checked first, so they are printed even when a picture failed.
    return warnings.printAndCheck() && isSaved ? 0 : 1;
}
