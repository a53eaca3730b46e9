import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Timers

// A control of a sheet keeps its taps: the screen under the sheet gets none.
Item {
    id: scene
    width: 430
    height: 600

    property int tapsBelow: 0
    property int tapsOnButton: 0

    Rectangle {
        anchors.fill: parent
        TapHandler { onTapped: scene.tapsBelow++ }
    }

    Sheet {
        id: sheet
        mediumDetent: true

        PlainButton {
            id: button
            x: 100
            y: 40
            accessibleName: "New timer"
            onTapped: scene.tapsOnButton++
            Rectangle { width: 120; height: 40 }
        }
    }

    TestCase {
        name: "PlainButton"
        when: windowShown

        function test_tapInASheetStaysInTheSheet() {
            sheet.open()
            tryCompare(sheet, "opened", true)
            mouseClick(button)
            mouseClick(button)
            compare(scene.tapsOnButton, 2)
            compare(scene.tapsBelow, 0)
        }
    }
}
