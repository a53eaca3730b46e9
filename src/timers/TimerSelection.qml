import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Timers

// The timer list: the saved timers, newest first, each with its switch;
// editing shows a delete control in front of every row; "New timer" opens the
// creation screen over the whole window. `dismiss` asks the presenter to close
// it (the mixer's sheets do).
Rectangle {
    id: root

    property bool isEditing: false
    // The sheet's name for a screen reader; the list shows no title.
    readonly property string title: qsTr("Timers")
    readonly property alias timers: list.timers

    signal dismiss()

    color: Colors.Sodalite
    implicitWidth: Device.screenWidth
    implicitHeight: Device.screenHeight / 2

    TimerListState { id: list }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 20
            spacing: 10

            PlainButton {
                objectName: "closeButton"
                accessibleName: qsTr("Close")
                onTapped: root.dismiss()
                XButtonLabel {}
            }

            PlainButton {
                objectName: "editButton"
                visible: list.timers && list.timers.count > 0
                accessibleName: editText.text
                onTapped: root.isEditing = !root.isEditing
                Text {
                    id: editText
                    text: root.isEditing ? qsTr("Done") : qsTr("Edit")
                    color: Colors.Snow
                    font: TextStyle.body
                }
            }

            Item { Layout.fillWidth: true }

            PlainButton {
                objectName: "newTimerButton"
                accessibleName: newTimerText.text
                onTapped: creation.open()
                Row {
                    spacing: 10
                    Text {
                        id: newTimerText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("New timer")
                        color: Colors.Snow
                        font: TextStyle.body
                    }
                    AssetImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Device.isLargeScreen ? 22 : 20
                        height: width
                        name: "timer.add.new"
                        color: Colors.Snow
                    }
                }
            }
        }

        Separator {
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            color: Colors.Tardis
            rounded: true
        }

        TimerRows {
            id: rows
            objectName: "timerRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            timerList: list
            isEditing: root.isEditing
        }
    }

    // Over the whole window, not as a sheet.
    Popup {
        id: creation
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        dim: true
        // The keys go to the screen on top, and Tab goes round its controls.
        focus: true
        closePolicy: Popup.NoAutoClose
        readonly property bool closesOnEscape: true
        background: Item {}
        PopupModality {
            popup: creation
        }
        PopupName {
            popup: creation
            value: qsTr("New Timer")
        }

        // Made afresh at each opening, with the values a new timer starts from.
        contentItem: Loader {
            onLoaded: (item as TimerCreation).dismiss.connect(creation.close)
        }
        onAboutToShow: (contentItem as Loader).setSource("TimerCreation.qml")
        onClosed: (contentItem as Loader).source = ""
    }
}
