import QtQuick
import QtQuick.Layouts
import QtTest
import Lunavendrel.Components

// The sheets are shown in the test window: `scene` fills it.
Item {
    id: scene
    width: 430
    height: 700

    TestCase {
        id: testCase
        name: "Sheet"
        when: windowShown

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

        Component {
            id: longSheet
            Sheet {
                id: sheet
                adaptSheetHeight: true
                property int lastTapped: -1
                ColumnLayout {
                    spacing: 10
                    Repeater {
                        model: 25
                        AlertViewButton {
                            required property int index
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            text: "Row " + (index + 1)
                            action: function () { sheet.lastTapped = index }
                        }
                    }
                }
            }
        }

        Component {
            id: sizedSheet
            Sheet {
                Item { implicitHeight: 80 }
            }
        }

        // Its content loaded, a view without a title of its own: its first text names it.
        Component {
            id: loadedSheet
            Sheet {
                Loader {
                    sourceComponent: Column {
                        Item { width: 40; height: 40 }
                        Text { visible: false; text: "Hidden" }
                        Text { text: "Timers" }
                        Text { text: "Later" }
                    }
                }
            }
        }

        // A moving thing: near the top, in the gap above a sheet, and lower down.
        Component {
            id: marker
            Rectangle {
                readonly property bool seen: OnScreen.canBeSeen
                width: 40
                height: 40
                color: "red"
            }
        }

        Component {
            id: closedSpy
            SignalSpy { signalName: "closed" }
        }

        function openSheet(component, properties) {
            const sheet = createTemporaryObject(component, scene, properties || {})
            sheet.open()
            tryCompare(sheet, "opened", true)
            return sheet
        }

        function dragVertically(item, x, fromY, toY) {
            const step = fromY < toY ? 10 : -10
            mousePress(item, x, fromY)
            for (let y = fromY + step; step > 0 ? y <= toY : y >= toY; y += step)
                mouseMove(item, x, y, -1, Qt.LeftButton)
            mouseRelease(item, x, toY)
        }

        // A screen reader reads a sheet as a dialog named after its title: the popup's own
        // item, a Page, takes the title as its accessible name.
        function test_namedAfterItsTitle_data() {
            return [
                { tag: "the content's title", component: alertSheet, properties: {}, name: "Delete this sound?" },
                { tag: "the first text shown", component: loadedSheet, properties: {}, name: "Timers" },
                { tag: "its own title", component: alertSheet, properties: { title: "Delete" }, name: "Delete" },
            ]
        }

        function test_namedAfterItsTitle(data) {
            const sheet = openSheet(data.component, data.properties)
            compare(sheet.background.parent.title, data.name)
        }

        function test_heights_data() {
            return [
                { tag: "large", properties: {}, height: scene.height - 54, y: 54 },
                {
                    tag: "medium detent", properties: { mediumDetent: true },
                    height: scene.height / 2, y: scene.height / 2
                },
                { tag: "content height", properties: { adaptSheetHeight: true }, height: 80, y: scene.height - 80 },
                { tag: "full-screen cover", properties: { fullScreenCover: true }, height: scene.height, y: 0 },
            ]
        }

        function test_heights(data) {
            const sheet = openSheet(sizedSheet, data.properties)
            compare(sheet.height, data.height)
            compare(sheet.y, data.y)
            compare(sheet.content.height, data.height, "the content fills the sheet")
        }

        function test_tallContentScrollsToItsLastButton() {
            const sheet = openSheet(longSheet)
            verify(sheet.naturalHeight > scene.height)
            compare(sheet.height, scene.height - 54)

            const scroller = sheet.scrollView
            const last = sheet.content.children[24]
            for (let drag = 0; drag < 10 && !scroller.atYEnd; ++drag) {
                dragVertically(scroller, 200, 500, 100)
                tryVerify(() => !scroller.moving)
            }
            verify(scroller.atYEnd)
            const bottom = last.mapToItem(scroller, 0, last.height).y
            verify(bottom <= scroller.height, "the last button is in view")
            mouseClick(last)
            compare(sheet.lastTapped, 24)
            verify(sheet.visible, "scrolling does not close the sheet")
        }

        function test_reopensInPlace() {
            const sheet = openSheet(alertSheet)
            sheet.close()
            tryCompare(sheet, "visible", false)
            sheet.open()
            tryCompare(sheet, "opened", true)
            compare(sheet.y, scene.height - sheet.height)
        }

        // Content laid out only once shown (wrapped texts) grows while the
        // sheet slides in.
        function test_contentGrowingWhileOpeningEndsOnTheBottomEdge() {
            const sheet = createTemporaryObject(sizedSheet, scene, { adaptSheetHeight: true })
            sheet.open()
            sheet.content.implicitHeight = 200
            tryCompare(sheet, "opened", true)
            compare(sheet.height, 200)
            compare(sheet.y, scene.height - 200)
        }

        function test_everyWayOfClosingReportsOnce_data() {
            return [
                {
                    tag: "close button", close: sheet => {
                        mouseClick(sheet.content, 30, 30)
                        mouseClick(sheet.content, 30, 30)
                    }
                },
                { tag: "dismiss twice", close: sheet => { sheet.content.dismiss(); sheet.content.dismiss() } },
                { tag: "swipe down", close: sheet => dragVertically(sheet.contentItem, 200, 40, 200) },
                { tag: "tap outside", close: sheet => { mouseClick(scene, 200, 50); mouseClick(scene, 200, 60) } },
                { tag: "escape", close: sheet => { keyClick(Qt.Key_Escape); keyClick(Qt.Key_Escape) } },
                { tag: "programmatic", close: sheet => { sheet.close(); sheet.close() } },
            ]
        }

        function test_everyWayOfClosingReportsOnce(data) {
            const sheet = openSheet(alertSheet)
            const spy = createTemporaryObject(closedSpy, testCase, { target: sheet })
            data.close(sheet)
            tryCompare(sheet, "visible", false)
            spy.wait(1000)
            wait(300)
            compare(spy.count, 1)
        }

        function test_shortSwipeSettlesBack() {
            const sheet = openSheet(alertSheet)
            const resting = sheet.y
            dragVertically(sheet.contentItem, 200, 40, 80)
            verify(sheet.opened)
            compare(sheet.y, resting)
        }

        function test_fullScreenCoverClosesOnlyThroughItsContent() {
            const sheet = openSheet(alertSheet, { fullScreenCover: true, adaptSheetHeight: false })
            const spy = createTemporaryObject(closedSpy, testCase, { target: sheet })
            dragVertically(sheet.contentItem, 200, 100, 400)
            keyClick(Qt.Key_Escape)
            wait(300)
            verify(sheet.opened)
            compare(sheet.y, 0)

            mouseClick(sheet.content, 30, 30)
            spy.wait(1000)
            compare(spy.count, 1)
        }

        // What an opaque sheet at rest lies over wholly stops; what shows
        // above it or through a clear sheet goes on, and all of it once the
        // sheet closes.
        function test_anOpaqueSheetAtRestHidesWhatIsUnderIt_data() {
            return [
                { tag: "opaque", background: "#203050", hidesLower: true },
                { tag: "clear", background: "transparent", hidesLower: false },
            ]
        }

        function test_anOpaqueSheetAtRestHidesWhatIsUnderIt(data) {
            const upper = createTemporaryObject(marker, scene, { y: 5 })
            const lower = createTemporaryObject(marker, scene, { y: 500 })
            const across = createTemporaryObject(marker, scene, { y: 30 })
            verify(upper.seen && lower.seen && across.seen)
            const sheet = openSheet(sizedSheet, { backgroundColor: data.background })
            tryCompare(sheet, "opened", true)
            tryCompare(lower, "seen", !data.hidesLower)
            verify(upper.seen)
            verify(across.seen, "partly under the sheet")
            sheet.close()
            tryCompare(lower, "seen", true)
        }
    }
}
