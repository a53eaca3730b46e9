import QtQuick
import Lunavendrel.Components

// The label of the back button of pushed screens: a left arrow.
AssetImage {
    implicitWidth: Device.isLargeScreen ? 26 : 24
    implicitHeight: implicitWidth
    name: "arrow.left"
    color: Colors.Snow
}
