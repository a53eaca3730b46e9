import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Engagement
import Lunavendrel.Testing

// The permission as the screens meet it: the consent dialog while it was never
// decided, nothing afterwards, and the app's settings dialog to change it.
TestCase {
    id: testCase

    name: "NotificationPermission"
    width: 430
    height: 932
    visible: true
    when: windowShown

    ScreenEnvironment { id: environment }
    NotificationConsentDialog { id: consent }
    NotificationSettingsDialog { id: settings }

    property var answers: []
    function record(value) { answers.push(value) }

    function tap(name) {
        tryVerify(() => AccessibleTree.named(testCase.Window.window.contentItem, name) !== null, 5000, name)
        mouseClick(AccessibleTree.named(testCase.Window.window.contentItem, name))
    }

    function statusNow() {
        let status = -1
        NotificationsManager.getAuthorizationStatus(testCase, function (value) { status = value })
        tryVerify(function () { return status !== -1 })
        return status
    }

    function test_1_consentIsAskedOnceAndKept() {
        compare(statusNow(), NotificationAuthorization.NotDetermined)
        answers = []
        NotificationsManager.requestAuthorization(testCase, record)
        tryVerify(function () { return consent.opened })
        compare(answers, [])
        tap("Allow")
        tryVerify(function () { return answers.length === 1 })
        compare(answers, [true])
        verify(!consent.visible)
        compare(statusNow(), NotificationAuthorization.Authorized)

        // Decided: nothing is shown, and the answer is the kept one.
        NotificationsManager.requestAuthorization(testCase, record)
        tryVerify(function () { return answers.length === 2 })
        compare(answers, [true, true])
        verify(!consent.visible)
    }

    function test_2_theSettingsDialogChangesTheStatus() {
        compare(statusNow(), NotificationAuthorization.Authorized)
        Device.openAppSettings()
        tryVerify(function () { return settings.opened })
        tap("Allow Notifications")
        tryVerify(function () { return !NotificationCenter.isAuthorized })
        compare(statusNow(), NotificationAuthorization.Denied)
        // Off, the switch's track still stands out from the dialog.
        const toggle = AccessibleTree.named(testCase.Window.window.contentItem, "Allow Notifications")
        verify(!Qt.colorEqual(toggle.indicator.color, settings.background.color))
        tap("Done")
        tryVerify(function () { return !settings.visible })

        // Denied: still no dialog, and not granted.
        answers = []
        NotificationsManager.requestAuthorization(testCase, record)
        tryVerify(function () { return answers.length === 1 })
        compare(answers, [false])
        verify(!consent.visible)

        Device.openAppSettings()
        tryVerify(function () { return settings.opened })
        tap("Allow Notifications")
        tryVerify(function () { return NotificationCenter.isAuthorized })
        tap("Done")
    }

    // The answers fill the cards' bottom corners: under keyboard focus each
    // one's ring stays inside its card's rounded edge.
    function test_3_focusRingsStayInsideTheCards_data() {
        return [
            { tag: "consent", dialog: consent, choices: ["Don't Allow", "Allow"] },
            { tag: "settings", dialog: settings, choices: ["Done"] },
        ]
    }

    function test_3_focusRingsStayInsideTheCards(data) {
        // One dialog at a time: another one's rings would show beside the card.
        for (const dialog of [consent, settings])
            dialog.close()
        tryVerify(() => !consent.visible && !settings.visible)
        data.dialog.open()
        tryVerify(() => data.dialog.opened)
        const card = data.dialog.background.parent
        const overlay = data.dialog.parent
        for (const name of data.choices) {
            const choice = AccessibleTree.named(card, name)
            for (let i = 0; i < 4 && !choice.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(choice.activeFocus, name)
            verify(findChild(choice, "focusRing").visible, name)
            waitForRendering(card)
            // Where the card is once laid out: its text wraps after it opens.
            const corner = card.mapToItem(overlay, 0, 0)
            const area = Qt.rect(corner.x, corner.y, card.width, card.height)
            compare(RingPixels.outside(grabImage(overlay), area, data.dialog.background.radius), 0, name)
        }
        data.dialog.close()
        tryVerify(() => !data.dialog.visible)
    }
}
