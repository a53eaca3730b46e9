import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// A control of the timer screens that takes taps on its whole area with no
// pressed look, under its accessible name; its content is its label.
Tappable {
    id: root

    required property string accessibleName
    default property alias label: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Accessible.name: accessibleName

    Item {
        id: holder
        anchors.fill: parent
    }
}
