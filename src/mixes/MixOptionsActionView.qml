import QtQuick
import Lunavendrel.Components

// One row of the mix options: an icon and its label in one colour; a tap on
// either counts.
Tappable {
    id: root

    property string icon
    property string text
    property color color: Colors.Snow

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Accessible.name: root.text

    Row {
        id: row
        spacing: 10

        AssetImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Device.isLargeScreen ? 18 : 16
            height: width
            name: root.icon
            color: root.color
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.color
            font: TextStyle.rowTitle
        }
    }
}
