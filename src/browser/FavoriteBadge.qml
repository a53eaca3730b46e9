import QtQuick
import Lunavendrel.Browser

// The favourite badge: a heart at the bottom-right corner of the space it is
// given, moved 3 points left and 2 up; `scale` grows it from its trailing edge.
Item {
    id: root

    property real badgeScale: 1

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 1
    transform: [
        Scale { origin.x: root.width; origin.y: 0.5; xScale: root.badgeScale; yScale: root.badgeScale },
        Translate { x: -3; y: -2 }
    ]

    Heart { x: root.width - 1 }
}
