import QtQuick
import QtQuick.Controls
import Lunavendrel.Components

// A picker wheel: a Tumbler that also turns with the mouse wheel and, under
// keyboard focus, with the arrows, Page Up/Down, Home and End (KeySteps),
// showing the focus ring. A screen reader meets it as a spin button whose
// value is the number its row shows (the row itself for a row that is no
// number), told as the row's text with the `unit` after a number ("22
// hours", "PM").
Tumbler {
    id: wheel

    // The rows' texts and what their numbers count.
    property var rowTexts: []
    property string unit: ""
    readonly property string currentText: String(rowTexts[currentIndex] ?? currentIndex)
    // The names the value interface reads.
    readonly property real value: numberOfRow(currentIndex)
    readonly property real minimumValue: numberOfRow(0)
    readonly property real maximumValue: numberOfRow(count - 1)

    function numberOfRow(row: int): real {
        const number = Number(rowTexts[row])
        return isNaN(number) ? row : number
    }

    Accessible.role: Accessible.SpinBox
    Accessible.description: unit !== "" && !isNaN(Number(currentText)) ? currentText + " " + unit : currentText
    activeFocusOnTab: true
    onActiveFocusChanged: if (activeFocus) ScrollIntoView.reveal(wheel)
    Keys.onPressed: event => {
        const next = KeySteps.wheelRow(currentIndex, count, wrap, event.key)
        event.accepted = next >= 0
        if (event.accepted)
            currentIndex = next
    }

    // One row per notch, down the wheel for a wheel turned towards the
    // person; the Tumbler itself takes no wheel.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            const notches = Math.round(event.angleDelta.y / 120)
            let row = wheel.currentIndex
            for (let notch = 0; notch < Math.abs(notches); ++notch)
                row = KeySteps.wheelRow(row, wheel.count, wheel.wrap, notches < 0 ? Qt.Key_Down : Qt.Key_Up)
            wheel.currentIndex = row
        }
    }

    FocusRing {
        control: wheel
    }
}
