import QtQuick
import QtTest
import Lunavendrel.Components

// Touch needs a visible parent: the objects under test live in `scene`.
Item {
    id: scene
    width: Device.screenWidth
    height: 400

    TestCase {
        id: testCase
        name: "SwipeToDismiss"
        when: windowShown

        Component {
            id: screen
            Item {
                width: Device.screenWidth
                height: 400
                property alias swipe: swipe
                SwipeToDismiss {
                    id: swipe
                    anchors.fill: parent
                    minimumDistance: 20
                }
            }
        }

        Component {
            id: dismissSpy
            SignalSpy { signalName: "dismiss" }
        }

        function drag(item, fromX, toX) {
            const y = 200
            const step = fromX < toX ? 2 : -2
            mousePress(item, fromX, y)
            for (let x = fromX + step; step > 0 ? x <= toX : x >= toX; x += step)
                mouseMove(item, x, y, -1, Qt.LeftButton)
            mouseRelease(item, toX, y)
        }

        function test_dismissesOncePerDrag_data() {
            const strip = 0.1 * Device.screenWidth
            return [
                { tag: "from the edge, staying in the strip", drags: [[2, strip - 1]], dismissals: 1 },
                { tag: "from the edge, far across the screen", drags: [[2, Device.screenWidth - 10]], dismissals: 1 },
                { tag: "two drags from the edge", drags: [[2, strip - 1], [4, strip]], dismissals: 2 },
                { tag: "from the middle", drags: [[Device.screenWidth / 2, Device.screenWidth - 10]], dismissals: 0 },
                { tag: "leftwards at the edge", drags: [[strip, 0]], dismissals: 0 },
                { tag: "from beyond the strip's reach", drags: [[strip - 10, strip + 40]], dismissals: 0 },
            ]
        }

        function test_dismissesOncePerDrag(data) {
            const view = createTemporaryObject(screen, scene)
            const spy = createTemporaryObject(dismissSpy, testCase, { target: view.swipe })
            waitForRendering(view)
            for (const [fromX, toX] of data.drags)
                drag(view, fromX, toX)
            compare(spy.count, data.dismissals)
        }

        // A pushed screen as screens place the swipe: last child, over everything.
        Component {
            id: busyScreen
            Item {
                width: Device.screenWidth
                height: 400
                property alias button: button
                property alias backButton: backButton
                property alias slider: slider
                property alias toggle: toggle
                property alias list: list
                property alias swipe: swipe

                MouseArea {
                    id: button
                    x: 100; y: 10; width: 120; height: 40
                    property int clicks: 0
                    onClicked: clicks += 1
                }
                // A screen's back button, inside the strip.
                MouseArea {
                    id: backButton
                    x: 20; y: 10; width: 26; height: 26
                    property int clicks: 0
                    onClicked: clicks += 1
                }
                CustomSlider {
                    id: slider
                    x: 100; y: 80; width: 200
                    percentage: QtObject { property real value: 0 }
                }
                ToggleView {
                    id: toggle
                    x: 100; y: 110; width: 250
                    title: "Play with other apps"
                    isOn: QtObject { property bool value: false }
                }
                ListView {
                    id: list
                    x: 0; y: 160; width: parent.width; height: 240
                    model: 50
                    delegate: Rectangle {
                        required property int index
                        width: ListView.view.width
                        height: 40
                        color: index % 2 ? Colors.Sodalite : Colors.Tardis
                    }
                }
                SwipeToDismiss {
                    id: swipe
                    anchors.fill: parent
                    minimumDistance: 20
                }
            }
        }

        function dragList(view, x, useTouch) {
            const list = view.list
            compare(list.contentY, 0)
            if (useTouch) {
                touchEvent(view).press(0, view, x, 380).commit()
                for (let y = 370; y >= 220; y -= 10)
                    touchEvent(view).move(0, view, x, y).commit()
                touchEvent(view).release(0, view, x, 220).commit()
            } else {
                mousePress(view, x, 380)
                for (let y = 370; y >= 220; y -= 10)
                    mouseMove(view, x, y, -1, Qt.LeftButton)
                mouseRelease(view, x, 220)
            }
            tryVerify(() => !list.moving)
            verify(list.contentY > 100, "the list scrolled to " + list.contentY)
        }

        function test_screenUnderItKeepsItsInput() {
            const view = createTemporaryObject(busyScreen, scene)
            const spy = createTemporaryObject(dismissSpy, testCase, { target: view.swipe })
            waitForRendering(view)

            mouseClick(view.button)
            compare(view.button.clicks, 1, "a click reaches a mouse area")
            mouseClick(view.backButton)
            compare(view.backButton.clicks, 1, "a click in the strip reaches a back button")

            mousePress(view.slider, 0, view.slider.height / 2)
            for (let x = 10; x <= 150; x += 10)
                mouseMove(view.slider, x, view.slider.height / 2, -1, Qt.LeftButton)
            mouseRelease(view.slider, 150, view.slider.height / 2)
            fuzzyCompare(view.slider.percentage.value, 0.75, 1e-6)

            mouseClick(findChild(view.toggle, "toggle"))
            verify(view.toggle.isOn.value, "a tap flips a switch")
            compare(spy.count, 0)
        }

        function test_listUnderItScrolls_data() {
            return [
                { tag: "mouse drag", touch: false },
                { tag: "touch drag", touch: true },
            ]
        }

        function test_listUnderItScrolls(data) {
            const view = createTemporaryObject(busyScreen, scene)
            waitForRendering(view)
            dragList(view, Device.screenWidth / 2, data.touch)
        }

        function test_listUnderItScrollsByWheel() {
            const view = createTemporaryObject(busyScreen, scene)
            waitForRendering(view)
            mouseWheel(view, Device.screenWidth / 2, 300, 0, -120)
            tryVerify(() => view.list.contentY > 0)
        }

        // A control in the strip, inside a flickable, as the back button of a
        // scrolling screen sits.
        Component {
            id: scrollingScreen
            Item {
                width: Device.screenWidth
                height: 400
                property alias back: back
                property alias swipe: swipe

                Flickable {
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: 800
                    MouseArea {
                        id: back
                        x: 20; y: 20; width: 26; height: 26
                        property int clicks: 0
                        onClicked: clicks += 1
                    }
                }
                SwipeToDismiss {
                    id: swipe
                    anchors.fill: parent
                    minimumDistance: 20
                }
            }
        }

        function test_aClickInTheStripReachesAControlInAFlickable() {
            const view = createTemporaryObject(scrollingScreen, scene)
            const spy = createTemporaryObject(dismissSpy, testCase, { target: view.swipe })
            waitForRendering(view)
            mouseClick(view.back)
            const touch = touchEvent(view)
            touch.press(0, view.back, 13, 13).commit()
            touch.release(0, view.back, 13, 13).commit()
            compare(view.back.clicks, 2)
            drag(view, 2, 0.1 * Device.screenWidth - 1)
            compare(spy.count, 1)
        }

        function test_edgeSwipeOverTheListStillDismisses() {
            const view = createTemporaryObject(busyScreen, scene)
            const spy = createTemporaryObject(dismissSpy, testCase, { target: view.swipe })
            waitForRendering(view)
            drag(view, 2, 0.1 * Device.screenWidth - 1)
            compare(spy.count, 1)
        }
    }
}
