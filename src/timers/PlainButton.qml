import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// A control of the timer screens that takes taps on its whole area with no
// pressed look, under its accessible name; its content is its label.
Item {
    id: root

    required property string accessibleName
    default property alias label: holder.data

    signal tapped()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.tapped()

    Item {
        id: holder
        anchors.fill: parent
    }

    // Every tap counts, also the second of a quick pair. The press is taken
    // at once (not only past the drag threshold), so a tap handler of the
    // screen under a sheet does not see the tap too.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.tapped()
    }
}
