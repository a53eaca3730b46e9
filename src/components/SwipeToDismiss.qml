import QtQuick
import Lunavendrel.Components

// Closes a pushed screen on a rightward drag from near the left edge. Place it
// as the screen's last child, filling it (anchors.fill: parent). Only presses
// in the left tenth of the screen width reach it. It emits `dismiss` once per
// press, when the point has travelled `minimumDistance` from where it was
// pressed, lies right of that place and is still within the strip.
//
// It only watches: a PointHandler never accepts the press, so the screen
// under it keeps every click, tap, slider drag, scroll and wheel turn, also
// inside the strip (the back button sits there; a DragHandler accepts the
// press and would take it).
Item {
    id: root

    property real minimumDistance: 20

    signal dismiss()

    Item {
        id: strip
        width: 0.1 * Device.screenWidth
        height: parent.height

        PointHandler {
            property point pressPosition
            property bool dismissedThisPress: false

            onActiveChanged: {
                if (!active)
                    return
                pressPosition = point.pressPosition
                dismissedThisPress = false
            }
            onPointChanged: {
                if (!active || dismissedThisPress)
                    return
                const position = point.position
                const travel = Math.hypot(position.x - pressPosition.x, position.y - pressPosition.y)
                if (travel >= root.minimumDistance && position.x > pressPosition.x && position.x <= strip.width) {
                    dismissedThisPress = true
                    root.dismiss()
                }
            }
        }
    }
}
