import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Timers

// The fade-out choice of the creation screen: seven durations, the one of the
// creation state's outlined; a tap writes the tapped one into that state and
// leaves the sheet open. The back button asks the presenter to close it (`dismiss`).
Rectangle {
    id: root

    required property TimerCreationState creationState

    signal dismiss()

    color: Colors.Void
    implicitWidth: Device.screenWidth
    implicitHeight: content.implicitHeight

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 0

        PlainButton {
            objectName: "backButton"
            Layout.topMargin: 20
            accessibleName: qsTr("Back")
            onTapped: root.dismiss()
            ReturnButtonLabel {}
        }

        Text {
            Layout.topMargin: 30
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Fade")
            color: Colors.Snow
            font: TextStyle.title
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            Layout.topMargin: 10
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Select gradual volume decrease duration")
            color: Colors.Rock
            font: TextStyle.body
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        ColumnLayout {
            Layout.topMargin: 25
            Layout.fillWidth: true
            spacing: 10

            Repeater {
                model: TimerRules.fadeOutOptions()
                onItemAdded: (index, item) => (item as FadeOptionRow).creationState = root.creationState

                delegate: FadeOptionRow {
                    required property real modelData

                    objectName: "fadeOption"
                    Layout.fillWidth: true
                    fadeDurationInSeconds: modelData
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
