/*
 * Checks the screen classes, the values Device takes from a main screen, and its calls out to the
 * system: opening addresses, the app settings and the safe area of a shown window. Classes are
 * tested as a pure function of idiom and longest side, then through the named profiles. Qt Test
 * runs the slots in the order they are declared, and the screen values last for the process, so
 * tests that set a main screen affect those after them.
 */
#include "platform/device/DeviceProfile.h"
#include "platform/device/SafeArea.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/device/SystemOpen.h"
#include "platform/notifications/NotificationCenter.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>

// Records the addresses that reach the system's opener.
class OpenedAddresses : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class TestDeviceHelpers : public QObject
{
    Q_OBJECT

private slots:
    void screenClasses_data();
    void screenClasses();
    void everyProfileIsInItsClass();
    void valuesAreComputedOnceFromTheFirstScreen();
    void openURLIgnoresTextThatIsNoAddress();
    void appSettingsAreTheNotificationCentresDialog();
    void bottomInsetIsZeroWithoutAKeyWindow();
};

void TestDeviceHelpers::screenClasses_data()
{
    QTest::addColumn<int>("idiom");
    QTest::addColumn<double>("longestSide");
    QTest::addColumn<QString>("expected");

    // The idiom travels through the table as an int and is cast back in the test.
    const auto phone = int(UserInterfaceIdiom::phone);
    QTest::newRow("667") << phone << 667.0 << "small";
    QTest::newRow("812") << phone << 812.0 << "compact";
    for (const double side : {874.0, 852.0, 844.0})
        QTest::addRow("%g", side) << phone << side << "medium";
    for (const double side : {956.0, 932.0, 926.0, 912.0, 896.0})
        QTest::addRow("%g", side) << phone << side << "large";
    // 736 lies between the small 667 and the compact 812, yet belongs to neither: the classes are
    // lists of exact lengths, not ranges.
    QTest::newRow("736 is in no list") << phone << 736.0 << "";
    // Lies between 926 and 932, both large, and must not be rounded to either.
    QTest::newRow("between two lengths") << phone << 931.5 << "";
    // The length alone does not decide: 932 is large on a phone and in no class on a pad.
    QTest::newRow("a tablet of a large length") << int(UserInterfaceIdiom::pad) << 932.0 << "";
    QTest::newRow("a tablet of a small length") << int(UserInterfaceIdiom::pad) << 667.0 << "";
}

void TestDeviceHelpers::screenClasses()
{
    QFETCH(int, idiom);
    QFETCH(double, longestSide);
    QFETCH(QString, expected);

    const auto classes = Device::screenClasses(UserInterfaceIdiom(idiom), longestSide);
    QStringList names;
    if (classes.isSmall)
        names << "small";
    if (classes.isCompact)
        names << "compact";
    if (classes.isMedium)
        names << "medium";
    if (classes.isLarge)
        names << "large";
    // Joining the names also catches overlaps: a length in two classes would give "small,compact",
    // and one in none gives the empty text.
    QCOMPARE(names.join(','), expected);
}

void TestDeviceHelpers::everyProfileIsInItsClass()
{
    for (const QString &name : DeviceProfile::names()) {
        const auto profile = DeviceProfile::named(name);
        QVERIFY(profile);
        // The longer side counts whichever way round the profile is stated: 375 by 667 is judged
        // by 667.
        const auto classes = Device::screenClasses(profile->idiom, std::max(profile->width, profile->height));
        const QMap<QString, bool> inClass{{"small", classes.isSmall},
                                          {"compact", classes.isCompact},
                                          {"medium", classes.isMedium},
                                          {"large", classes.isLarge}};
        // A profile's name must equal the name of its class. A name outside the four keys reads as
        // false here, so a new profile called anything else fails.
        QVERIFY2(inClass.value(name), qPrintable(name));
    }
    QCOMPARE(DeviceProfile::standard().height, 932.0);
    QVERIFY(!DeviceProfile::named("huge"));
}

void TestDeviceHelpers::valuesAreComputedOnceFromTheFirstScreen()
{
    // This has to be the first screen whose values the process computes; an earlier test that
    // fixed another one would break the numbers below.
    Device::setMainScreen(*DeviceProfile::named("small"));
    QCOMPARE(Device::screenWidth(), 375.0);
    QCOMPARE(Device::screenHeight(), 667.0);
    QVERIFY(Device::isSmallScreen());

    // A later screen (a rotation, another profile) changes nothing.
    Device::setMainScreen({"rotated", 932, 430, 34, UserInterfaceIdiom::phone});
    QCOMPARE(Device::screenWidth(), 375.0);
    // The second screen would give 932 here and turn the class from small to large.
    QCOMPARE(Device::screenLongestSide(), 667.0);
    QVERIFY(Device::isSmallScreen());
    QVERIFY(!Device::isLargeScreen());
    QVERIFY(!Device::isCompactScreen());
    QVERIFY(!Device::isMediumScreen());
    QCOMPARE(Device::deviceIdiom(), UserInterfaceIdiom::phone);
}

void TestDeviceHelpers::openURLIgnoresTextThatIsNoAddress()
{
    OpenedAddresses recorder;
    // The handler takes https addresses away from the desktop, so no browser starts. Qt calls it
    // by the name "open", which is why that method is a slot.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    // In turn: nothing at all, words without a scheme, a host with a space in it, and a path
    // without scheme or host.
    for (const QString &text :
         {QString(), QString("not an address"), QString("https://exa mple.org"), QString("/legal")})
        Device::openURL(text);
    QVERIFY(recorder.opened.isEmpty());

    Device::openURL("https://lunavendrel.example/support");
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl("https://lunavendrel.example/support")});
    // The recorder is a local object, so the handler must go before it does.
    QDesktopServices::unsetUrlHandler("https");
}

void TestDeviceHelpers::appSettingsAreTheNotificationCentresDialog()
{
    // The spy counts signals from its creation on, so it has to exist before the call.
    QSignalSpy requested(&NotificationCenter::current(), &NotificationCenter::appSettingsRequested);
    Device::openAppSettings();
    QCOMPARE(requested.count(), 1);
}

void TestDeviceHelpers::bottomInsetIsZeroWithoutAKeyWindow()
{
    // No window has been shown yet, so there is nothing to inset.
    QCOMPARE(Device::keyWindowBottomSafeAreaInset(), 0.0);

    // A shown window counts whether or not the keyboard is on it.
    QWindow window;
    QWindow other;
    window.show();
    other.show();
    // The focus moves to the other window, which is then hidden. That leaves the first one visible
    // without focus, and its inset must still be the main screen's.
    other.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.hide();
    QVERIFY(QGuiApplication::focusWindow() != &window);
    QCOMPARE(Device::keyWindowBottomSafeAreaInset(), Device::mainScreen().bottomSafeAreaInset);

    // Hiding the last window brings the inset back to zero, so it follows the windows at each
    // call, unlike the screen size.
    window.hide();
    QCOMPARE(Device::keyWindowBottomSafeAreaInset(), 0.0);
}

// The windows of the last test need a GUI application, which the guiless variant does not create.
QTEST_MAIN(TestDeviceHelpers)
#include "tst_devicehelpers.moc"
