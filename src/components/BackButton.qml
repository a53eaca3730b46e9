import QtQuick
import Lunavendrel.Components

// The back button of a pushed screen: the return arrow at the leading edge
// of the full width. No haptic.
Tappable {
    implicitHeight: label.implicitHeight
    implicitWidth: label.implicitWidth
    Accessible.name: qsTr("Back")

    ReturnButtonLabel { id: label }
}
