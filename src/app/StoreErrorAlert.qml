import QtQuick
import Lunavendrel.Components

// What went wrong with the store, with the error's description: by default
// that the store file could not be opened, so the saved sounds, mixes and
// timers are missing. "OK" and the close button both emit `dismiss`.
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
