#include "LaterLaunchWindow.h"
#include "app/LunavendrelApp.h"
#include "browser/SoundsRules.h"
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/store/FetchedResultsModel.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentContainer.h"

#include <QAbstractAnimation>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "QmlPlugins.h"

namespace {

bool isA(const QObject *object, const char *className)
{
    for (const QMetaObject *type = object->metaObject(); type; type = type->superClass()) {
        if (qstrcmp(type->className(), className) == 0)
            return true;
    }
    return false;
}

// The view animations and timers in the window that are running now, by
// the type of the item that holds them.
QStringList runningViewClocks(const QQuickWindow &window)
{
    QSet<QObject *> seen;
    QStringList running;
    for (QQuickItem *item : itemsOf(window)) {
        for (QObject *object : item->findChildren<QObject *>()) {
            if (seen.contains(object) || qobject_cast<QQuickItem *>(object))
                continue;
            seen.insert(object);
            const bool isClock = isA(object, "QQuickAbstractAnimation") || isA(object, "QQuickFrameAnimation")
                || isA(object, "QQmlTimer");
            const auto *animation = qobject_cast<const QAbstractAnimation *>(object);
            if ((isClock && object->property("running").toBool())
                || (animation && animation->state() == QAbstractAnimation::Running))
                running.append(QString::fromLatin1(item->metaObject()->className()));
        }
    }
    return running;
}

int countOf(const QQuickWindow &window, const char *qmlType)
{
    int count = 0;
    for (const QQuickItem *item : itemsOf(window)) {
        if (QByteArray(item->metaObject()->className()).startsWith(qmlType))
            ++count;
    }
    return count;
}

// The QML plugins of the given names that the process has loaded.
QStringList loadedPlugins(const QStringList &names)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const QString mapped = QString::fromUtf8(maps.readAll());
    QStringList loaded;
    for (const QString &name : names) {
        if (mapped.contains(QStringLiteral("/lib%1.so").arg(name)))
            loaded.append(name);
    }
    return loaded;
}

} // namespace

// The whole window of a later launch: once it has settled, nothing renders
// or ticks unless something on screen moves, and a hidden window costs no
// view work while the mix plays.
class TestIdleFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settledSoundsTabRendersNoFrame();
    void hiddenWindowRendersNothingWhilePlaying();
    void cleanupTestCase();

private:
    std::unique_ptr<LaterLaunchWindow> m_launch;
    QQuickWindow *m_window = nullptr;
};

void TestIdleFrames::initTestCase()
{
    m_launch = std::make_unique<LaterLaunchWindow>();
    m_window = m_launch->build();
    QVERIFY(m_window);
    // A later launch builds the content behind the splash's picture, so the
    // window's first frame does not wait for it.
    QCOMPARE(m_window->property("isContentBuilt"), QVariant(false));
    // Nor does it load the modules only the content uses.
    const QStringList contentPlugins{QStringLiteral("qtquickcontrols2plugin"), QStringLiteral("qquicklayoutsplugin"),
                                     QStringLiteral("qmlshapesplugin")};
    QCOMPARE(loadedPlugins(contentPlugins), QStringList());
    m_window->resize(430, 932);
    m_window->show();
}

void TestIdleFrames::settledSoundsTabRendersNoFrame()
{
    // Settled: the content is built (an asynchronous build renders while it
    // goes, and its first tiles show before it ends), the tiles show, and the
    // splash has faded out and gone.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->property("isContentBuilt").toBool(), 30000);
    QVERIFY(m_launch->engine().incubationController());
    QTRY_COMPARE_WITH_TIMEOUT(m_launch->engine().incubationController()->incubatingObjectCount(), 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(countOf(*m_window, "HangedSoundBox") > 0, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(countOf(*m_window, "SplashScreen"), 0, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(runningViewClocks(*m_window), QStringList(), 10000);
    // The frame that shows where the last animation stopped, if still due.
    QSignalSpy(m_window, &QQuickWindow::frameSwapped).wait(1000);

    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
    QTest::qWait(2000);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(runningViewClocks(*m_window), QStringList());
}

void TestIdleFrames::hiddenWindowRendersNothingWhilePlaying()
{
    MixerEngine *engine = m_launch->app().mixerEngine();
    FetchedResultsModel sounds(m_launch->app().dataController().container()->viewContext(),
                               SoundsRules::fetchRequest());
    QVERIFY(sounds.performFetch());
    QVERIFY(sounds.count() >= 3);
    for (int i = 0; i < 3; ++i)
        engine->toggleSound(static_cast<Sound *>(sounds.objects().at(i)), 0.5f);
    QTRY_VERIFY(!engine->isLoadingSounds());
    engine->setIsPlaying(true);
    // Shown, the tiles of the mix swing.
    QTRY_VERIFY(!runningViewClocks(*m_window).isEmpty());

    m_window->hide();
    QTRY_COMPARE(runningViewClocks(*m_window), QStringList());
    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
    QTest::qWait(2000);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(runningViewClocks(*m_window), QStringList());
    QVERIFY(engine->isPlaying());

    // Shown again, they swing again.
    m_window->show();
    QTRY_VERIFY(!runningViewClocks(*m_window).isEmpty());
    QTRY_VERIFY(frames.count() > 0);
    engine->setIsPlaying(false);
}

void TestIdleFrames::cleanupTestCase()
{
    m_launch.reset();
}

QTEST_MAIN(TestIdleFrames)
#include "tst_idleframes.moc"
