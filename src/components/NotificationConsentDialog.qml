import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components

// The system's question whether the app may send notifications, shown over
// the window whenever the notification centre asks for consent. The answer
// goes back to the centre, which keeps it.
Popup {
    id: dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 80 : 270, 300)
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose

    function answer(allowed) {
        close()
        NotificationCenter.answerConsent(allowed)
    }

    Connections {
        target: NotificationCenter
        function onConsentRequested() { dialog.open() }
    }

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }

    background: Rectangle {
        radius: 14
        color: Colors.Tardis
    }

    contentItem: ColumnLayout {
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("“Lunavendrel” Would Like to Send You Notifications")

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("“Lunavendrel” Would Like to Send You Notifications")
            color: Colors.Snow
            font.pixelSize: 17
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Notifications may include alerts, sounds and icon badges.")
            color: Colors.Snow
            font.pixelSize: 13
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Colors.Sodalite }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            DialogChoice {
                text: qsTr("Don't Allow")
                onChosen: dialog.answer(false)
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Colors.Sodalite }
            DialogChoice {
                text: qsTr("Allow")
                isPreferred: true
                onChosen: dialog.answer(true)
            }
        }
    }

    component DialogChoice: Tappable {
        id: choice

        required property string text
        property bool isPreferred: false
        signal chosen()

        Layout.fillWidth: true
        Layout.preferredWidth: 0
        implicitHeight: 44
        Accessible.name: text
        onTapped: chosen()

        Text {
            anchors.centerIn: parent
            text: choice.text
            color: Colors.Mushroom
            font.pixelSize: 17
            font.weight: choice.isPreferred ? Font.DemiBold : Font.Normal
        }

        Rectangle {
            anchors.fill: parent
            color: Colors.Snow
            opacity: choice.pressed ? 0.08 : 0
        }
    }
}
