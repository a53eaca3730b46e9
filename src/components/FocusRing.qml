import QtQuick
import Lunavendrel.Components

// The ring around the control that has keyboard focus: a PotionDenotive line
// just outside the control's edge, following its corners. Shown only while the
// keyboard leads (InputModality), so a click leaves none behind. A control
// that fills its container to the edge (a dialog's answer, a picker's wheel)
// has the ring `inside` its own edge, where its container does not cut it
// and it covers no neighbour.
Rectangle {
    objectName: "focusRing"
    required property Item control
    property real controlRadius: 8
    property bool inside: false

    readonly property real gap: 3

    anchors.fill: parent
    anchors.margins: inside ? gap : -gap - border.width
    radius: inside ? Math.max(0, controlRadius - gap) : controlRadius + gap + border.width
    color: "transparent"
    border.width: 2
    border.color: Colors.PotionDenotive
    visible: control.activeFocus && InputModality.isKeyboard
}
