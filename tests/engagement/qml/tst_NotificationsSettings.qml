import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Engagement
import Lunavendrel.Settings
import Lunavendrel.Testing

Item {
    id: scene
    width: 430
    height: 932

    ScreenEnvironment { id: environment }

    Component {
        id: screen
        NotificationsSettings { anchors.fill: parent }
    }

    // The consent dialog's part: answers with `answer` when asked.
    Connections {
        id: consentPresenter
        property bool answer: true
        property int requests: 0
        target: NotificationCenter
        function onConsentRequested() {
            ++requests
            NotificationCenter.answerConsent(answer)
        }
    }

    SignalSpy {
        id: appSettingsRequests
        target: NotificationCenter
        signalName: "appSettingsRequested"
    }

    TestCase {
        id: test
        name: "NotificationsSettings"
        when: windowShown

        readonly property var topicFlags: [UserDefaults.areMotivationNotificationsEnabled,
            UserDefaults.areMindfulnessNotificationsEnabled, UserDefaults.areDeepDiveNotificationsEnabled]

        function init() {
            UserDefaults.areNotificationsEnabled.value = false
            for (const flag of topicFlags)
                flag.value = false
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.NotDetermined)
            consentPresenter.requests = 0
            consentPresenter.answer = true
            appSettingsRequests.clear()
        }

        function show() {
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            return view
        }

        // The switch of the row with the title.
        function toggle(view, title) {
            const rows = Array.from(findChild(view, "topics").children).concat([findChild(view, "masterSwitch")])
            const row = rows.find(item => item.title === title)
            verify(row, title)
            return findChild(row, "toggle")
        }

        function test_freshInstallShowsEverythingOffAndTheTopicsInert() {
            const view = show()
            const topics = findChild(view, "topics")
            verify(!toggle(view, "Allow Notifications").checked)
            compare(topics.opacity, 0.5)
            verify(!topics.enabled)

            mouseClick(toggle(view, "Stay motivated"))
            verify(!toggle(view, "Stay motivated").checked)
            compare(UserDefaults.areMotivationNotificationsEnabled.value, false)
        }

        function test_masterOnWhileDeniedShowsTheAlertAndFlipsBack() {
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.Denied)
            const view = show()
            const alert = findChild(view, "alertSheet")

            mouseClick(toggle(view, "Allow Notifications"))

            tryVerify(() => alert.opened)
            verify(!toggle(view, "Allow Notifications").checked)
            compare(UserDefaults.areNotificationsEnabled.value, false)
            compare(findChild(view, "topics").opacity, 0.5)
            compare(consentPresenter.requests, 0)

            mouseClick(alert.content.rightButton)
            compare(appSettingsRequests.count, 1)
            tryVerify(() => !alert.visible)
            verify(!view.settings.isShowingNotificationsAreDisabledAlert)
        }

        function test_grantedMasterWakesTheTopicsWhichKeepTheirValues() {
            UserDefaults.areMindfulnessNotificationsEnabled.value = true
            const view = show()
            verify(toggle(view, "Mindful moments").checked)

            mouseClick(toggle(view, "Allow Notifications"))

            tryCompare(consentPresenter, "requests", 1)
            verify(toggle(view, "Allow Notifications").checked)
            const topics = findChild(view, "topics")
            compare(topics.opacity, 1)
            verify(topics.enabled)
            mouseClick(toggle(view, "Stay motivated"))
            compare(UserDefaults.areMotivationNotificationsEnabled.value, true)

            mouseClick(toggle(view, "Allow Notifications"))
            compare(UserDefaults.areNotificationsEnabled.value, false)
            compare(topics.opacity, 0.5)
            verify(toggle(view, "Stay motivated").checked)
            verify(toggle(view, "Mindful moments").checked)
        }

        function test_openingAfterThePermissionWasRemovedShowsTheMasterOff() {
            UserDefaults.areNotificationsEnabled.value = true
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.Denied)
            const view = show()

            tryVerify(() => !toggle(view, "Allow Notifications").checked)
            compare(UserDefaults.areNotificationsEnabled.value, false)
            verify(!findChild(view, "alertSheet").opened)
        }
    }
}
