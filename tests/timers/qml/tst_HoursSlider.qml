import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Timers

Item {
    id: scene
    width: 300
    height: 100

    TestCase {
    id: test
    name: "HoursSlider"
    when: windowShown

    Component {
        id: slider
        HoursSlider {
            width: 200
            pickerCount: 4
            Rectangle { anchors.fill: parent; color: "white" }
        }
    }

    function test_opensAtTheNearestStep_data() {
        return [{ tag: "29", offset: 29, opened: 20 }, { tag: "30", offset: 30, opened: 40 }]
    }
    function test_opensAtTheNearestStep(data) {
        const strip = createTemporaryObject(slider, scene, { offset: data.offset })
        tryCompare(strip, "contentX", data.opened)
        compare(strip.offset, data.opened)
    }

    function test_settlesWhenADragEnds() {
        const strip = createTemporaryObject(slider, scene)
        tryCompare(strip, "contentX", 0)
        strip.contentX = 31
        compare(strip.offset, 31)
        strip.movementEnded()
        tryCompare(strip, "contentX", 40)
        compare(strip.offset, 40)
    }

    function test_contentWidth() {
        const strip = createTemporaryObject(slider, scene, { pickerCount: 0 })
        compare(strip.contentWidth, Device.screenWidth - 30)
        compare(strip.contentHeight, 50)
    }
}
}
