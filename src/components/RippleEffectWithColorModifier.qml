import QtQuick
import Lunavendrel.Components

// Two outlines that swell out of a button's border and fade, every three
// seconds. Place it behind the button, filling the same area.
Item {
    id: root

    property color color: Colors.Mushroom
    property real cornerRadius: 0
    property real buttonScale: 0
    property real buttonOpacity: 0.5

    // A stroke of width w centred on the border: a frame w wider, inset by
    // half of it on each side.
    component Outline: Rectangle {
        id: outline
        property real strokeWidth
        // The button's shape; an inline component does not see the view's ids.
        required property real cornerRadius
        required property color lineColor
        x: -outline.strokeWidth / 2
        y: -outline.strokeWidth / 2
        width: outline.parent.width + outline.strokeWidth
        height: outline.parent.height + outline.strokeWidth
        radius: outline.cornerRadius + outline.strokeWidth / 2
        color: "transparent"
        border.color: outline.lineColor
        border.width: outline.strokeWidth
    }

    Outline {
        cornerRadius: root.cornerRadius
        lineColor: root.color
        strokeWidth: root.buttonScale * 0.5
        opacity: root.buttonOpacity * 0.5
    }

    Outline {
        cornerRadius: root.cornerRadius
        lineColor: root.color
        strokeWidth: root.buttonScale
        opacity: root.buttonOpacity
    }

    ParallelAnimation {
        running: OnScreen.canBeSeen
        loops: Animation.Infinite

        NumberAnimation { target: root; property: "buttonScale"; from: 0; to: 40; duration: 3000 }
        NumberAnimation { target: root; property: "buttonOpacity"; from: 0.5; to: 0; duration: 3000 }
    }
}
