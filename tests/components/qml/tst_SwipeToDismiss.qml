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
    }
}
