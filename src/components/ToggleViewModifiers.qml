import QtQuick
import Lunavendrel.Components
import QtQuick.Controls

// Gives a ToggleView the surface of a ListItemView: padding and the Sodalite
// background, rounded on the corners the caller names (a list of RectCorner
// sets, as for ListItemView).
Control {
    id: root

    default property Item toggleView
    property var roundedCorners: []

    leftPadding: 20
    rightPadding: 20
    topPadding: Device.isLargeScreen ? 22 : 20
    bottomPadding: topPadding
    contentItem: toggleView
    background: RoundedCorner {
        radius: 12
        corners: RectCorner.unionOf(root.roundedCorners)
        color: Colors.Sodalite
    }
}
