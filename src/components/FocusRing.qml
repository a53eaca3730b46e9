import QtQuick
import Lunavendrel.Components

// The ring around the control that has keyboard focus: a PotionDenotive line
// just outside the control's edge, following its corners. Shown only while the
// keyboard leads (InputModality), so a click leaves none behind.
Rectangle {
    objectName: "focusRing"
    required property Item control
    property real controlRadius: 8

    readonly property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap - border.width
    radius: controlRadius + gap + border.width
    color: "transparent"
    border.width: 2
    border.color: Colors.PotionDenotive
    visible: control.activeFocus && InputModality.isKeyboard
}
