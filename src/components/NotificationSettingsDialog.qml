import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components

// The app's page of the system settings: one switch that allows or stops the
// app's notifications, whatever the user answered before. Opened by
// Device.openAppSettings through the notification centre.
Popup {
    id: dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 60 : 300, 320)
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    readonly property bool closesOnEscape: true

    Connections {
        target: NotificationCenter
        function onAppSettingsRequested() { dialog.open() }
    }

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }

    background: Rectangle {
        radius: 14
        color: Colors.Tardis
    }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Lunavendrel Settings")

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 20
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Lunavendrel Settings")
            color: Colors.Snow
            font.pixelSize: 17
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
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
                checked: NotificationCenter.isAuthorized
                Accessible.name: qsTr("Allow Notifications")
                onToggled: NotificationCenter.setNotificationsAllowed(checked)
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Colors.Sodalite }

        Tappable {
            Layout.fillWidth: true
            implicitHeight: 44
            Accessible.name: qsTr("Done")
            onTapped: dialog.close()

            Text {
                anchors.centerIn: parent
                text: qsTr("Done")
                color: Colors.Mushroom
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
        }
    }
}
