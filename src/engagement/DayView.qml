import QtQuick
import Lunavendrel.Components

// The round chip of one weekday: its first letter, Mushroom while the day is
// chosen, Tardis otherwise. It has no tap of its own: the screen's `tapped`
// handler gets the chip's taps.
Tappable {
    id: root

    // The chosen days' raw values.
    property var selectedDays: []
    // The day's raw value ("Sunday" ... "Saturday").
    required property string day
    readonly property bool isSelected: selectedDays.indexOf(day) >= 0

    // The padded letter keeps its aspect inside the width it is given; the
    // chip is the largest circle that fits, centred.
    readonly property real letterAspect: (letter.implicitHeight + 16) / (letter.implicitWidth + 16)
    implicitHeight: width * Math.max(1, letterAspect)

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width / 2
        color: root.isSelected ? Colors.Mushroom : Colors.Tardis

        Behavior on color {
            ColorAnimation {
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: EaseInOut.bezierCurve
            }
        }

        StaticText {
            id: letter
            objectName: "letter"
            anchors.centerIn: parent
            text: root.day.charAt(0).toUpperCase()
            color: Colors.Snow
            font: TextStyle.rowTitle
            Accessible.ignored: true
        }
    }

    radius: Math.min(width, height) / 2
    Accessible.name: root.day
    Accessible.checkable: true
    Accessible.checked: root.isSelected
}
