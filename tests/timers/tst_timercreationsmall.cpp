/*
 * Loads TimerCreation.qml under the small screen profile and looks items up by object name to see
 * which are shown. The profile and the shared object context are set before the component is
 * created, so the bindings see them from the start.
 */
#include "EngineFixture.h"

#include "QmlWarningFailures.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/StoreEnvironment.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include "QmlPlugins.h"

// The creation screen on a small device: the title pair is left out, the
// rest is shown.
class TimerCreationSmallTest : public QObject
{
    Q_OBJECT

private slots:
    void hidesTheTitlePair()
    {
        Device::setMainScreen(*DeviceProfile::named(QStringLiteral("small")));
        QVERIFY(Device::isSmallScreen());
        EngineFixture fixture;
        QQmlEngine engine;
        failTestsOnQmlWarnings(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Lunavendrel/Timers/TimerCreation.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        StoreEnvironment::instance()->setManagedObjectContext(fixture.context());
        // Declared after the QML engine, so the screen is destroyed before it.
        std::unique_ptr<QObject> screen(component.create());
        QVERIFY2(screen, qPrintable(component.errorString()));
        // The lookup's result is used unchecked, so the pair must exist in the tree and be hidden,
        // not be left uncreated.
        for (const char *name : {"title", "subtitle"})
            QVERIFY(!screen->findChild<QQuickItem *>(QLatin1String(name))->isVisible());
        for (const char *name : {"createButton", "countdownSegment", "stopSoundsOption", "fadeOutRow"})
            QVERIFY(screen->findChild<QQuickItem *>(QLatin1String(name))->isVisible());
    }
};

QTEST_MAIN(TimerCreationSmallTest)
#include "tst_timercreationsmall.moc"
