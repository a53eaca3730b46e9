import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Store

// The timer list: the saved timers, newest first, each with its switch;
// editing shows a delete control in front of every row; "New timer" opens the
// creation screen over the whole window. `dismiss` asks the presenter to close
// it (TimerSelectionSheet does).
Rectangle {
    id: root

    required property ObjectContext managedObjectContext
    required property MixerEngine mixerEngine
    property bool isEditing: false
    readonly property alias timers: list.timers

    signal dismiss()

    color: Colors.Sodalite
    implicitWidth: Device.screenWidth
    implicitHeight: Device.screenHeight / 2

    TimerList {
        id: list
        managedObjectContext: root.managedObjectContext
        mixerEngine: root.mixerEngine
    }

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
                accessibleName: "Close"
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
                    font.pixelSize: Device.isLargeScreen ? 18 : 16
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
                        font.pixelSize: Device.isLargeScreen ? 18 : 16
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

        ListView {
            id: rows
            objectName: "timerRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 20
            topMargin: 20
            bottomMargin: 40
            boundsBehavior: Flickable.StopAtBounds
            model: list.timers

            delegate: RowLayout {
                id: row

                required property SleepTimer object

                x: 20
                width: rows.width - 40
                spacing: 10
                Accessible.role: Accessible.ListItem
                Accessible.name: object.safeName

                PlainButton {
                    objectName: "deleteButton"
                    visible: root.isEditing
                    accessibleName: "Delete " + row.object.safeName
                    onTapped: list.deleteTimer(row.object)
                    Item {
                        width: Device.isLargeScreen ? 18 : 16
                        height: width
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width / 2
                            height: width
                            radius: width / 2
                            color: Colors.Snow
                        }
                        AssetImage {
                            anchors.fill: parent
                            name: "minus.circle.fill"
                            color: Colors.Gem
                        }
                    }
                }

                TimerOptionView {
                    Layout.fillWidth: true
                    timer: row.object
                    mixerEngine: root.mixerEngine
                }
            }
        }
    }

    // Over the whole window, not as a sheet; made afresh each time.
    Popup {
        id: creation
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        background: Item {}

        contentItem: Loader {
            active: creation.visible
            sourceComponent: TimerCreation {
                managedObjectContext: root.managedObjectContext
                onDismiss: creation.close()
            }
        }
    }
}
