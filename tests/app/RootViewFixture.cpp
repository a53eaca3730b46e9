/*
 * Stands in for an app launch: it clears and seeds the settings, builds new state objects on the
 * manual clock and installs the tab controller in the shared TabEnvironment. The constructor
 * redirects the data root and the address opener, and the destructor takes back the opener and the
 * controller. A test calls launch before it uses the state objects, which are null until then.
 */
#include "RootViewFixture.h"

#include "components/TabEnvironment.h"
#include "platform/device/ReviewRequest.h"
#include "platform/files/DataLocations.h"
#include "platform/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QQmlEngine>

RootViewFixture::RootViewFixture(QObject *parent)
    : QObject(parent)
{
    DataLocations::setRoot(m_root.path());
    Device::setAddressOpener([this](const QString &address) {
        m_openedAddresses << address;
        emit addressOpened();
    });
}

RootViewFixture::~RootViewFixture()
{
    // Another fixture may have installed its controller since, and that one must stay.
    if (TabEnvironment::instance()->tabBarController() == m_tabBarController.get())
        TabEnvironment::instance()->setTabBarController(nullptr);
    // The opener captures this fixture, so it must not outlast it.
    Device::setAddressOpener({});
}

void RootViewFixture::launch(int previousOpens)
{
    SettingsStore &settings = SettingsStore::standard();
    for (const QString key : {"appOpenCount", "isFirstLaunch", "didTapYesToRateApp",
                              "lastDateNotificationSuggestionSheetWasShown", "didShowBedtimeReminderConfiguration"})
        settings.remove(key);
    // With 0 the keys stay absent, as on a first launch; launch(1) stores a count of 1.
    if (previousOpens > 0) {
        settings.setValue(QStringLiteral("appOpenCount"), previousOpens);
        settings.setValue(QStringLiteral("isFirstLaunch"), false);
    }
    m_openedAddresses.clear();
    RootViewState::Dependencies dependencies;
    dependencies.clock = &m_clock;
    m_isPermissionNotDetermined = false;
    dependencies.readIsPermissionNotDetermined = [this](QObject *context, std::function<void(bool)> completion) {
        // The property is read when the clock delivers the answer, so a value set after launch
        // still counts if it comes before that.
        m_clock.callAfter(0, context, [this, completion] { completion(m_isPermissionNotDetermined); });
    };
    m_state = std::make_unique<RootViewState>(std::move(dependencies));
    m_tabBarController = std::make_unique<TabBarController>(&m_clock);
    // The unique pointers own both objects; the QML engine must not delete them as garbage.
    QQmlEngine::setObjectOwnership(m_state.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(m_tabBarController.get(), QQmlEngine::CppOwnership);
    // The launched root view's tab state, on the fixture's clock.
    TabEnvironment::instance()->setTabBarController(m_tabBarController.get());
    emit launched();
}

QVariant RootViewFixture::setting(const QString &key) const
{
    return SettingsStore::standard().value(key);
}

QVariant RootViewFixture::storedSetting(const QString &key) const
{
    // A second store on the same file, so the value does not come through the shared instance.
    return SettingsStore(SettingsStore::standard().filePath()).value(key);
}

static void registerRootViewFixture()
{
    qmlRegisterType<RootViewFixture>("Lunavendrel.AppTesting", 1, 0, "RootViewFixture");
}
Q_COREAPP_STARTUP_FUNCTION(registerRootViewFixture)
