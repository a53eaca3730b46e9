import QtQuick
import Lunavendrel.Components

// The title of a profile section, 10 above its rows.
StaticText {
    property bool isLargeScreenSized: Device.isLargeScreen

    bottomPadding: 10
    color: Colors.Snow
    font.pixelSize: isLargeScreenSized ? 22 : 20
    font.weight: Font.Medium
}
