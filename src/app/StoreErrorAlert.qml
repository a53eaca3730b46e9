import QtQuick
import Lunavendrel.Components

// Why the saved sounds, mixes and timers are missing: the store file could
// not be opened. "OK" and the close button both emit `dismiss`.
AlertView {
    id: root

    title: qsTr("Your Data Could Not Be Opened")
    leftButton: AlertViewButton {
        text: qsTr("OK")
        backgroundColor: Colors.Mushroom
        foregroundColor: Colors.Snow
        verticalPadding: Device.isLargeScreen ? 22 : 20
        action: function () { root.dismiss() }
    }
}
