import QtQuick
import Lunavendrel.Components

// Closes a pushed screen on a rightward drag near the left edge. Place it as
// the screen's last child, filling it (anchors.fill: parent). Only presses in
// the left tenth of the screen width count, and only once the drag has
// travelled `minimumDistance`. It watches the window's pointer events without
// taking any, so clicks, taps, slider drags, scrolling and wheel turns of the
// screen under it (also of controls inside a Flickable in the strip) go on.
// It emits `dismiss` when a drag changes while the finger is within that strip
// and has moved right of where it started, at most once per drag; not while a
// sheet or dialog shows.
Item {
    id: root

    property real minimumDistance: 20

    signal dismiss()

    // A drag that starts beyond the strip never meets the condition above:
    // moving right of its start would take the finger out of the strip.
    EdgeSwipeWatcher {
        width: 0.1 * Device.screenWidth
        height: parent.height
        minimumDistance: root.minimumDistance
        onSwiped: root.dismiss()
    }
}
