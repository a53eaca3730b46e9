import QtQuick
import Lunavendrel.Components

// A settings row that takes taps on its whole rectangle: a ListItemView with
// a press area, a button for screen readers under the row's title.
ListItemView {
    id: root

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
