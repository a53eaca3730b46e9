import QtQuick
import Lunavendrel.Components

// The onboarding's "next" label: a right chevron on a rounded Mushroom square.
Rectangle {
    readonly property real padding: Device.isLargeScreen ? 14 : 13

    implicitWidth: chevron.width + 2 * padding
    implicitHeight: implicitWidth
    radius: 8
    color: Colors.Mushroom

    AssetImage {
        id: chevron
        anchors.centerIn: parent
        width: Device.isLargeScreen ? 28 : 26
        height: width
        name: "angle.small.right"
        color: Colors.Snow
    }
}
