import QtQuick
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.App

// Asks before one sound's file is deleted; the question names the sound as
// stored, not capitalised.
AlertView {
    id: root

    required property ManageStorageState storage
    property Sound sound: null

    title: qsTr("Deleting Sound")
    text: qsTr("Are you sure you want to delete %1? You can download it again anytime.")
          .arg(root.sound ? CatalogueTextRules.isolated(root.sound.safeName) : "")
    leftButton: AlertViewButton {
        text: qsTr("Delete Sound")
        backgroundColor: Colors.Gem
        verticalPadding: Device.isLargeScreen ? 17 : 15
        action: function () {
            root.storage.deleteSound(root.sound)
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
