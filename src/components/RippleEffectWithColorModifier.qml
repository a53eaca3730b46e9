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
        x: -outline.strokeWidth / 2
        y: -outline.strokeWidth / 2
        width: root.width + outline.strokeWidth
        height: root.height + outline.strokeWidth
        radius: root.cornerRadius + outline.strokeWidth / 2
        color: "transparent"
        border.color: root.color
        border.width: outline.strokeWidth
    }

    Outline {
        strokeWidth: root.buttonScale * 0.5
        opacity: root.buttonOpacity * 0.5
    }

    Outline {
        strokeWidth: root.buttonScale
        opacity: root.buttonOpacity
    }

    ParallelAnimation {
        running: true
        loops: Animation.Infinite

        NumberAnimation { target: root; property: "buttonScale"; from: 0; to: 40; duration: 3000 }
        NumberAnimation { target: root; property: "buttonOpacity"; from: 0.5; to: 0; duration: 3000 }
    }
}
