import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components

// The system's question whether the app may send notifications, shown over
// the window whenever the notification centre asks for consent. The answer
// goes back to the centre, which keeps it.
DialogFrame {
    id: dialog

    title: qsTr("“Lunavendrel” Would Like to Send You Notifications")

    function answer(allowed) {
        close()
        NotificationCenter.answerConsent(allowed)
    }

    Connections {
        target: NotificationCenter
        function onConsentRequested() { dialog.open() }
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

    choices: [
        DialogChoice {
            text: qsTr("Don't Allow")
            isDismissing: true
            onChosen: dialog.answer(false)
        },
        Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Colors.Sodalite },
        DialogChoice {
            text: qsTr("Allow")
            isPreferred: true
            onChosen: dialog.answer(true)
        }
    ]
}
