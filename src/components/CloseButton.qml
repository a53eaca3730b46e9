import QtQuick
import Lunavendrel.Components

// The close button at the top of sheets: the cross at its leading edge, a
// button named "Close".
Tappable {
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    radius: height / 2
    Accessible.name: qsTr("Close")

    XButtonLabel { id: label }
}
