import QtQuick
import Lunavendrel.Components
import Lunavendrel.Mixes

// An item of the mixer's action bar: an icon over its caption, both in one
// colour. Digits of the caption keep one width, for the countdown. A tap
// anywhere on it emits `tapped`.
Item {
    id: root

    property string icon
    property string text
    property color color

    signal tapped()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.tapped()

    Column {
        id: column
        spacing: Device.isLargeScreen ? 10 : 8

        AssetImage {
            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Device.isLargeScreen ? 22 : 20
            height: width
            name: root.icon
            color: root.color
        }

        EqualWidthDigitsText {
            objectName: "caption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            color: root.color
            font.pixelSize: Device.isLargeScreen ? 15 : 14
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
