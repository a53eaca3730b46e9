import QtQuick
import QtTest
import Lunavendrel.Components

// Touch needs a visible parent: the objects under test live in `scene`.
Item {
    id: scene
    width: 300
    height: 100

    TestCase {
        id: testCase
        name: "CustomSlider"
        when: windowShown

        Component {
            id: slider
            CustomSlider {
                x: 20
                y: 40
                width: 200
                percentage: QtObject { property real value: 0.5 }
            }
        }

        function test_dragMapsToThePercentage_data() {
            return [
                {
                    tag: "volume", lower: 0, upper: 1,
                    steps: [[50, 0.25], [150, 0.75], [200, 1], [260, 1], [-20, 0], [100, 0.5]]
                },
                { tag: "other bounds", lower: 0.2, upper: 1, steps: [[0, 0.2], [100, 0.6], [300, 1]] },
            ]
        }

        function test_dragMapsToThePercentage(data) {
            const view = createTemporaryObject(slider, scene, { lowerBound: data.lower, upperBound: data.upper })
            waitForRendering(view)
            const y = view.height / 2

            // The first touch already sets the value, without movement.
            mousePress(view, data.steps[0][0], y)
            fuzzyCompare(view.percentage.value, data.steps[0][1], 1e-6)
            for (const [x, expected] of data.steps.slice(1)) {
                mouseMove(view, x, y, -1, Qt.LeftButton)
                fuzzyCompare(view.percentage.value, expected, 1e-6)
            }
            mouseRelease(view, data.steps[data.steps.length - 1][0], y)
        }

        function test_fillAndKnobFollowTheValue() {
            const view = createTemporaryObject(slider, scene)
            waitForRendering(view)
            const knob = findChild(view, "knob")

            compare(view.fillWidth, 100)
            view.percentage.value = 1
            compare(knob.mapToItem(view, knob.width, 0).x, view.width)
            view.percentage.value = 0
            compare(view.fillWidth, 0)
            compare(knob.mapToItem(view, 0, 0).x, 0)
        }
    }
}
