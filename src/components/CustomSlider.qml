import QtQuick
import Lunavendrel.Components

// A capsule slider with a filled part and a round knob. `percentage` is the
// caller's value: an object with a `value` between the bounds. A touch or a
// drag anywhere on it sets the value of the finger's position; under keyboard
// focus the arrows, Page Up/Down, Home and End step it (KeySteps).
Item {
    id: root

    property var percentage
    property real lowerBound: 0
    property real upperBound: 1

    readonly property real trackHeight: Device.isLargeScreen ? 16 : 15
    readonly property real knobSize: Device.isLargeScreen ? 26 : 25
    readonly property real fillWidth: Math.max(0, width * (root.percentage ? root.percentage.value : 0) / upperBound)

    // What a screen reader reads of a slider (its value interface reads
    // these names): the level in per cent of the range.
    readonly property real minimumValue: 0
    readonly property real maximumValue: 100
    readonly property real stepSize: 1
    readonly property real value: root.percentage && upperBound > lowerBound
                                  ? (root.percentage.value - lowerBound) / (upperBound - lowerBound) * 100 : 0

    implicitWidth: 200
    implicitHeight: trackHeight

    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.focusable: true
    Accessible.focused: activeFocus
    onActiveFocusChanged: if (activeFocus) ScrollIntoView.reveal(root)
    Keys.onPressed: event => {
        const value = root.percentage ? KeySteps.sliderValue(root.percentage.value, root.lowerBound,
                                                             root.upperBound, event.key) : NaN
        event.accepted = !isNaN(value)
        if (event.accepted) {
            ScrollIntoView.reveal(root)
            root.percentage.value = value
        }
    }

    FocusRing {
        control: root
        controlRadius: height / 2
    }

    Rectangle {
        width: parent.width
        height: root.trackHeight
        radius: height / 2
        color: Colors.Tardis
    }

    // Fill and knob share their right edge; the knob rests at the left end
    // while the fill is narrower than the knob.
    Item {
        id: fillAndKnob
        width: Math.max(root.fillWidth, root.knobSize)
        height: root.trackHeight

        Rectangle {
            x: parent.width - width
            width: root.fillWidth
            height: root.trackHeight
            radius: height / 2
            color: Colors.Mushroom
        }

        Rectangle {
            objectName: "knob"
            x: parent.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: root.knobSize
            height: width
            radius: width / 2
            color: Colors.Mushroom
            border.color: Colors.Snow
            border.width: 4
        }
    }

    MouseArea {
        anchors.fill: parent
        anchors.topMargin: -(root.knobSize - root.trackHeight) / 2
        anchors.bottomMargin: anchors.topMargin
        preventStealing: true
        onPressed: mouse => root.follow(mouse.x)
        onPositionChanged: mouse => root.follow(mouse.x)
    }

    function follow(x) {
        if (root.percentage)
            root.percentage.value = SliderMapping.value(x, root.width, root.lowerBound, root.upperBound)
    }
}
