import QtQuick
import Lunavendrel.Components

// Closes a pushed screen on a rightward drag near the left edge. Place it as
// the screen's last child, filling it (anchors.fill: parent). Only presses in
// the left tenth of the screen width reach its drag handler, and a drag is
// taken only after it has travelled `minimumDistance`: clicks, taps, slider
// drags, scrolling and wheel turns of the screen under it pass through. It
// emits `dismiss` when a drag changes while the finger is within that strip
// and has moved right of where it started, at most once per drag.
Item {
    id: root

    property real minimumDistance: 20

    signal dismiss()

    // A drag that starts beyond the strip never meets the condition above:
    // moving right of its start would take the finger out of the strip.
    Item {
        id: strip
        width: 0.1 * Device.screenWidth
        height: parent.height

        DragHandler {
            target: null
            dragThreshold: root.minimumDistance

            // A mouse pressed outside the strip and moved into it reaches the
            // handler as a drag that seems to start at the strip's corner: the
            // travel is measured from where the press really landed.
            property real pressX: 0
            property bool dismissedThisDrag: false

            onGrabChanged: (transition, point) => {
                if (transition === PointerDevice.GrabPassive)
                    pressX = strip.mapFromItem(null, point.scenePressPosition).x
            }
            onActiveChanged: if (active) dismissedThisDrag = false
            onTranslationChanged: {
                if (!active || dismissedThisDrag)
                    return
                const x = centroid.position.x
                if (x <= strip.width && x > pressX) {
                    dismissedThisDrag = true
                    root.dismiss()
                }
            }
        }
    }
}
