import QtQuick
import QtQuick.Controls
import Lunavendrel.Components

// A picker wheel: a Tumbler that also turns with the mouse wheel and, under
// keyboard focus, with the arrows, Page Up/Down, Home and End (KeySteps),
// showing the focus ring. A screen reader meets it as a spin button whose
// value is the number its row shows (the row itself for a row that is no
// number), told as the row's text with the `unit` after a number ("22
// hours", "PM"), named by the wheel's `Accessible.name`.
Tumbler {
    id: wheel

    // The rows' texts and what their numbers count.
    property var rowTexts: []
    property string unit: ""
    readonly property string currentText: String(rowTexts[currentIndex] ?? currentIndex)

    function numberOfRow(row: int): real {
        const number = Number(rowTexts[row])
        return isNaN(number) ? row : number
    }

    // A Control puts its own role (none, for a Tumbler) over one given to
    // it, and a screen reader keeps the first it saw: the wheel's node is a
    // plain item over it.
    Accessible.ignored: true
    Item {
        anchors.fill: parent
        // The names the value interface reads.
        readonly property real value: wheel.numberOfRow(wheel.currentIndex)
        readonly property real minimumValue: wheel.numberOfRow(0)
        readonly property real maximumValue: wheel.numberOfRow(wheel.count - 1)

        Accessible.role: Accessible.SpinBox
        Accessible.name: wheel.Accessible.name
        Accessible.description: wheel.unit !== "" && !isNaN(Number(wheel.currentText))
                                ? wheel.currentText + " " + wheel.unit : wheel.currentText
        Accessible.focusable: true
        Accessible.focused: wheel.activeFocus
    }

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
                row = KeySteps.wheelRow(row, wheel.count, wheel.wrap, notches < 0 ? Qt.Key_Up : Qt.Key_Down)
            wheel.currentIndex = row
        }
    }

    FocusRing {
        control: wheel
    }
}
