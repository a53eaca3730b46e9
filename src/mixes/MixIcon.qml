import QtQuick
import Lunavendrel.Components
import Lunavendrel.Library

// A sound's icon on a mix cover, in a rounded box; the fallback image when
// the icon file cannot be read.
Rectangle {
    id: root

    property Sound sound
    property bool small: false

    readonly property real iconSide: small ? (Device.isLargeScreen ? 22 : 20) : (Device.isLargeScreen ? 32 : 30)
    readonly property real padding: Device.isLargeScreen ? 15 : 13

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: iconSide + 2 * padding
    height: width
    radius: 10
    color: Colors.Tardis

    Image {
        id: icon
        anchors.centerIn: parent
        width: root.iconSide
        height: root.iconSide
        sourceSize.width: root.iconSide * 2
        sourceSize.height: root.iconSide * 2
        fillMode: Image.PreserveAspectFit
        source: root.sound && root.sound.localIconFilePath !== undefined ? root.sound.localIconFileURL : ""
        visible: status === Image.Ready
    }

    AssetImage {
        anchors.centerIn: parent
        width: root.iconSide
        height: root.iconSide
        visible: icon.status !== Image.Ready
        name: "sound.icon.fallback"
        color: Colors.Snow
    }
}
