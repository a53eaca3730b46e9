import QtQuick
import QtQuick.Controls
import Lunavendrel.Components

// A picker wheel: a Tumbler that also turns with the mouse wheel and, under
// keyboard focus, with the arrows, Page Up/Down, Home and End (KeySteps),
// showing the focus ring.
Tumbler {
    id: wheel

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
