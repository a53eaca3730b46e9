import QtQuick
import Lunavendrel.Components

// The back button of a pushed screen: the return arrow at the leading edge
// of the full width. No haptic.
Item {
    id: root

    signal tapped()

    implicitHeight: label.implicitHeight
    implicitWidth: label.implicitWidth

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Back")
    Accessible.onPressAction: root.tapped()

    ReturnButtonLabel { id: label }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
