import QtQuick
import Lunavendrel.Components

// Closes a pushed screen on a rightward drag near the left edge. Place it
// over the screen's content (anchors.fill: parent); it takes no touches from
// the content until a drag has travelled `minimumDistance`. It emits
// `dismiss` once per drag: while the finger is within the left tenth of the
// screen width and has moved right of where it started.
Item {
    id: root

    property real minimumDistance: 20

    signal dismiss()

    DragHandler {
        id: drag
        target: null
        dragThreshold: root.minimumDistance

        property bool dismissedThisDrag: false

        onActiveChanged: if (active) dismissedThisDrag = false
        onTranslationChanged: {
            if (!active || dismissedThisDrag)
                return
            if (centroid.position.x <= 0.1 * Device.screenWidth && translation.x > 0) {
                dismissedThisDrag = true
                root.dismiss()
            }
        }
    }
}
