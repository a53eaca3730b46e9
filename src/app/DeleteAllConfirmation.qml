import QtQuick
import Lunavendrel.Components
import Lunavendrel.App

// Asks before every listed sound's file is deleted.
AlertView {
    id: root

    required property ManageStorageState storage

    title: qsTr("Deleting All Sounds")
    text: qsTr("Are you sure you want to delete all sounds? You can download them again anytime.")
    leftButton: AlertViewButton {
        text: qsTr("Delete All")
        backgroundColor: Colors.Gem
        verticalPadding: Device.isLargeScreen ? 17 : 15
        action: function () {
            root.storage.deleteAllSounds()
            root.dismiss()
        }
    }
    rightButton: AlertViewButton {
        text: qsTr("Cancel")
        backgroundColor: Colors.Tardis
        verticalPadding: Device.isLargeScreen ? 17 : 15
        action: function () { root.dismiss() }
    }
}
