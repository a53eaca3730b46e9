#include "LaterLaunchWindow.h"

#include "app/LunavendrelApp.h"
#include "browser/SoundsRules.h"
#include "components/TabBarController.h"
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/settings/UserDefaults.h"
#include "platform/store/FetchedResultsModel.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentContainer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "QmlPlugins.h"

namespace {

QQuickItem *visibleItem(const QQuickWindow &window, const QString &objectName)
{
    for (QQuickItem *item : itemsOf(window)) {
        if (item->objectName() == objectName && item->isVisible())
            return item;
    }
    return nullptr;
}

QQuickItem *itemOfType(const QQuickWindow &window, const char *qmlType)
{
    for (QQuickItem *item : itemsOf(window)) {
        if (QByteArray(item->metaObject()->className()).startsWith(qmlType) && item->isVisible())
            return item;
    }
    return nullptr;
}

// The bounds of the pixels where the window as shown (the screen's copy of
// it, made of every partial repaint so far) differs from the same scene
// drawn afresh; empty when they match. Two renderers blend a semi-opaque
// edge a step apart, so a pixel counts once a channel is off by more.
QRect staleArea(QQuickWindow &window)
{
    // What the screen shows first: the grab below draws the whole scene
    // anew, in the window too.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const auto grab = window.contentItem()->grabToImage();
    if (!grab || !QSignalSpy(grab.get(), &QQuickItemGrabResult::ready).wait(5000))
        return window.contentItem()->boundingRect().toRect();
    QImage afresh(grab->image().size(), QImage::Format_RGB32);
    afresh.fill(window.color());
    QPainter(&afresh).drawImage(0, 0, grab->image());
    constexpr int tolerance = 12;
    QRect stale;
    for (int y = 0; y < std::min(shown.height(), afresh.height()); ++y) {
        const auto *shownLine = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *afreshLine = reinterpret_cast<const QRgb *>(afresh.constScanLine(y));
        for (int x = 0; x < std::min(shown.width(), afresh.width()); ++x) {
            const QRgb a = shownLine[x];
            const QRgb b = afreshLine[x];
            if (std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
                || std::abs(qBlue(a) - qBlue(b)) > tolerance)
                stale |= QRect(x, y, 1, 1);
        }
    }
    return stale;
}

} // namespace

// The whole window of a later launch on the device of the command line
// ("small" or "large"), drawn as the app draws it: a frame repaints only
// what changed. After a list scrolls, nothing of where its rows were stays
// on screen: the window shows what a full repaint of the scene shows.
class TestPartialRepaint : public QObject
{
    Q_OBJECT

public:
    explicit TestPartialRepaint(QString device)
        : m_device(std::move(device))
    {
    }

private slots:
    void initTestCase();
    void mixerSheet();
    void profile();
    void listedSounds();
    void cleanupTestCase();

private:
    // Waits for the frame that shows a change, then for the window to be still.
    void settle();
    // Scrolls `list` to each place in turn (a negative one counts from the
    // end), comparing the window with a full repaint at each.
    void scrollThrough(QQuickItem *list, const QList<double> &places);

    QString m_device;
    std::unique_ptr<LaterLaunchWindow> m_launch;
    QQuickWindow *m_window = nullptr;
};

void TestPartialRepaint::initTestCase()
{
    const auto device = DeviceProfile::named(m_device);
    QVERIFY2(device, "the device is small or large");
    Device::setMainScreen(*device);
    m_launch = std::make_unique<LaterLaunchWindow>();
    m_window = m_launch->build();
    QVERIFY(m_window);
    m_window->resize(qRound(Device::screenWidth()), qRound(Device::screenHeight()));
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->property("isContentBuilt").toBool(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!itemOfType(*m_window, "SplashScreen"), 30000);

    // Six sounds of the catalogue in the mix, more than the mixer shows at
    // once on either phone, paused: nothing moves on screen but what the
    // test scrolls.
    MixerEngine *engine = m_launch->app().mixerEngine();
    FetchedResultsModel sounds(m_launch->app().dataController().container()->viewContext(),
                               SoundsRules::fetchRequest());
    QVERIFY(sounds.performFetch());
    int added = 0;
    for (QObject *object : sounds.objects()) {
        auto *sound = static_cast<Sound *>(object);
        if (added < 6 && sound->soundType() == SoundType::sound) {
            engine->toggleSound(sound, 0.5f);
            ++added;
        }
    }
    QCOMPARE(added, 6);
    engine->setIsPlaying(false);
    QTRY_VERIFY(itemOfType(*m_window, "MixerBar"));
    settle();
}

void TestPartialRepaint::settle()
{
    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
    frames.wait(1000);
    // Still: no frame for a while.
    for (int quiet = 0; quiet < 50 && frames.wait(300); ++quiet) { }
}

void TestPartialRepaint::scrollThrough(QQuickItem *list, const QList<double> &places)
{
    QVERIFY(list);
    const double end = list->property("contentHeight").toDouble() - list->height();
    QVERIFY2(end > 0, "the list scrolls");
    for (double place : places) {
        const double contentY = place < 0 ? end + place : std::min(place, end);
        list->setProperty("contentY", contentY);
        settle();
        QCOMPARE(staleArea(*m_window), QRect());
    }
}

void TestPartialRepaint::mixerSheet()
{
    QQuickItem *bar = itemOfType(*m_window, "MixerBar");
    QVERIFY(bar);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, bar->mapToScene(QPointF(40, bar->height() / 2)).toPoint());
    QTRY_VERIFY(visibleItem(*m_window, QStringLiteral("actionBar")));
    settle();
    QQuickItem *list = visibleItem(*m_window, QStringLiteral("list"));
    // The keyboard's way first: Tab on until a lower control takes the focus
    // and the list follows it.
    for (int i = 0; i < 12 && list->property("contentY").toDouble() == 0; ++i) {
        QTest::keyClick(m_window, Qt::Key_Tab);
        settle();
    }
    QVERIFY2(list->property("contentY").toDouble() > 0, "the list follows the focus");
    QCOMPARE(staleArea(*m_window), QRect());
    scrollThrough(list, {45, 120, 1e6, -45, -90, 0});
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!visibleItem(*m_window, QStringLiteral("actionBar")));
    settle();
}

void TestPartialRepaint::profile()
{
    m_launch->app().tabBarController()->setSelectedTab(Tab::profile);
    QTRY_VERIFY(visibleItem(*m_window, QStringLiteral("settingsList")));
    settle();
    scrollThrough(visibleItem(*m_window, QStringLiteral("settingsList")), {45, 200, 1e6, -45, -90, -135, 0});
}

void TestPartialRepaint::listedSounds()
{
    UserDefaults::preferredSoundsLayout.set(QStringLiteral("listed"));
    m_launch->app().tabBarController()->setSelectedTab(Tab::sounds);
    // The screen shows the new layout, then builds it anew on the visit: the
    // one to scroll is the one of a still window.
    QTRY_VERIFY_WITH_TIMEOUT(itemOfType(*m_window, "ListedSounds"), 20000);
    settle();
    QQuickItem *layout = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((layout = itemOfType(*m_window, "ListedSounds")), 20000);
    settle();
    QCOMPARE(itemOfType(*m_window, "ListedSounds"), layout);
    scrollThrough(layout->findChild<QQuickItem *>(QStringLiteral("list")), {45, 400, 1e6, -45, -90, -135, 0});
}

void TestPartialRepaint::cleanupTestCase()
{
    m_launch.reset();
}

int main(int argc, char **argv)
{
    // The first argument names the device; the rest go to Qt Test.
    QString device = QStringLiteral("large");
    if (argc > 1 && argv[1][0] != '-') {
        device = QString::fromLocal8Bit(argv[1]);
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    QGuiApplication application(argc, argv);
    TestPartialRepaint test(device);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_partialrepaint.moc"
