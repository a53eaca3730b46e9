import QtQuick
import Lunavendrel.Components

// A small cross on a translucent disc.
Rectangle {
    readonly property real crossSize: Device.isLargeScreen ? 18 : 16
    implicitWidth: crossSize + 10
    implicitHeight: implicitWidth
    radius: width / 2
    color: Qt.rgba(Colors.Snow.r, Colors.Snow.g, Colors.Snow.b, 0.3)

    AssetImage {
        anchors.centerIn: parent
        width: parent.crossSize
        height: parent.crossSize
        name: "cross.small"
        color: Colors.Snow
    }
}
