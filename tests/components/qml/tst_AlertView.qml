import QtQuick
import QtTest
import Lunavendrel.Components

// Touch needs a visible parent: the objects under test live in `scene`.
Item {
    id: scene
    width: 430
    height: 600

    TestCase {
        id: testCase
        name: "AlertView"
        when: windowShown

        Component {
            id: alertWithTwoButtons
            AlertView {
                id: alert
                width: 430
                property int confirmed: 0
                property int cancelled: 0
                title: "Delete all downloads?"
                text: "They download again when played."
                leftButton: AlertViewButton {
                    text: "Cancel"
                    backgroundColor: Colors.Tardis
                    action: function () { alert.cancelled += 1 }
                }
                rightButton: AlertViewButton {
                    text: "Delete"
                    backgroundColor: Colors.Gem
                    action: function () { alert.confirmed += 1 }
                }
            }
        }

        Component {
            id: dismissSpy
            SignalSpy { signalName: "dismiss" }
        }

        function test_buttonRunsItsActionAndDoesNotDismiss() {
            const alert = createTemporaryObject(alertWithTwoButtons, scene)
            const spy = createTemporaryObject(dismissSpy, testCase, { target: alert })
            waitForRendering(alert)

            mouseClick(alert.rightButton)
            compare(alert.confirmed, 1)
            compare(alert.cancelled, 0)
            mouseClick(alert.leftButton)
            compare(alert.cancelled, 1)
            compare(spy.count, 0)
        }

        function test_closeButtonDismisses() {
            const alert = createTemporaryObject(alertWithTwoButtons, scene)
            const spy = createTemporaryObject(dismissSpy, testCase, { target: alert })
            waitForRendering(alert)

            // The cross sits at the left of the top line; the rest of the line does not react.
            mouseClick(alert, alert.width / 2, 30)
            compare(spy.count, 0)
            mouseClick(alert, 20 + 10, 20 + 10)
            compare(spy.count, 1)
            compare(alert.confirmed + alert.cancelled, 0)
        }

        Component {
            id: alertSheet
            Sheet {
                adaptSheetHeight: true
                AlertView {
                    title: "Delete this sound?"
                    text: "Its audio file is removed from this device."
                    rightButton: AlertViewButton { text: "Delete" }
                }
            }
        }

        function test_sheetTakesTheAlertsHeightAndItsCloseButtonClosesIt() {
            const sheet = createTemporaryObject(alertSheet, scene)
            sheet.open()
            tryCompare(sheet, "opened", true)
            const alert = sheet.content
            compare(sheet.height, alert.implicitHeight)
            verify(alert.implicitHeight > 20 + 34 + 20 + 10 + 80)

            mouseClick(alert.rightButton)
            verify(sheet.visible, "a button does not close the sheet by itself")
            mouseClick(alert, 30, 30)
            tryCompare(sheet, "visible", false)
        }

        function test_sheetFollowsTheAlertsHeight() {
            const sheet = createTemporaryObject(alertSheet, scene)
            sheet.open()
            tryCompare(sheet, "opened", true)
            const height = sheet.height
            sheet.content.text = "A much longer explanation that needs several lines on this screen, "
                    + "so the alert grows and the sheet grows with it."
            tryVerify(() => sheet.height > height, 1000, "the sheet grows with its alert")
            compare(sheet.height, sheet.content.implicitHeight)
            compare(sheet.y, scene.height - sheet.height)
        }

        function test_twoButtonsShareTheRowLeftFirst() {
            const alert = createTemporaryObject(alertWithTwoButtons, scene)
            waitForRendering(alert)
            const left = alert.leftButton.mapToItem(alert, 0, 0)
            const right = alert.rightButton.mapToItem(alert, 0, 0)
            compare(left.x, 20)
            compare(right.x, left.x + alert.leftButton.width + 20)
            compare(alert.leftButton.width, alert.rightButton.width)
            compare(right.x + alert.rightButton.width, alert.width - 20)
        }
    }
}
