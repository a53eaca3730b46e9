import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components

// The app's page of the system settings: one switch that allows or stops the
// app's notifications, whatever the user answered before. Opened by
// Device.openAppSettings through the notification centre.
DialogFrame {
    id: dialog

    title: qsTr("Lunavendrel Settings")
    sideRoom: 60
    maximumWidth: 320

    Connections {
        target: NotificationCenter
        function onAppSettingsRequested() { dialog.open() }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 20
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: qsTr("Allow Notifications")
            color: Colors.Snow
            font.pixelSize: 16
            Accessible.ignored: true
        }

        ToggleSwitch {
            // The dialog is Tardis: the track when off would not show.
            offColor: Colors.Sodalite
            checked: NotificationCenter.isAuthorized
            Accessible.name: qsTr("Allow Notifications")
            onToggled: NotificationCenter.setNotificationsAllowed(checked)
        }
    }

    choices: DialogChoice {
        text: qsTr("Done")
        isPreferred: true
        isDismissing: true
        onChosen: dialog.close()
    }
}
