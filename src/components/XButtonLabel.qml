import QtQuick
import Lunavendrel.Components

// The label of the close button at the top of sheets: a cross.
AssetImage {
    implicitWidth: Device.isLargeScreen ? 34 : 32
    implicitHeight: implicitWidth
    name: "cross.small"
    color: Colors.Snow
}
