#include "app/StartupTask.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/bundle/Bundle.h"
#include "platform/files/DataLocations.h"
#include "platform/store/ObjectContext.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The start-up task waits for the window's first frame, then imports the
// built-in catalogue on the main thread.
class TestStartupTask : public QObject
{
    Q_OBJECT

private slots:
    void importRunsOnceAfterTheFirstFrame();
};

void TestStartupTask::importRunsOnceAfterTheFirstFrame()
{
    QTemporaryDir root, package;
    DataLocations::setRoot(root.path());
    Bundle::setResourceDirectory(package.path());
    DataController controller;
    ObjectContext *context = controller.container()->viewContext();

    QQuickWindow window;
    window.resize(100, 100);
    StartupTask task(context);
    QSignalSpy finished(&task, &StartupTask::finished);
    task.startAfterFirstFrame(&window);
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QCOMPARE(context->fetch<Sound>(Sound::fetchRequest()).size(), 0);

    window.show();
    QVERIFY(finished.wait());
    QCOMPARE(context->fetch<Sound>(Sound::fetchRequest()).size(), 112);
    QVERIFY(!context->hasChanges());

    // Later frames do not run it again.
    window.update();
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    DataLocations::setRoot({});
    Bundle::setResourceDirectory({});
}

QTEST_MAIN(TestStartupTask)
#include "tst_startuptask.moc"
