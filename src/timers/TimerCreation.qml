import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Timers
import Lunavendrel.Library

// The screen that makes a new sleep timer: its kind with the countdown length
// or the time of day, the action at its end and the fade-out. "Create" stores
// it and asks the presenter to close the screen (`dismiss`); the close button
// only closes it.
Rectangle {
    id: root

    readonly property TimerCreationState creationState: TimerCreationState {}

    signal dismiss()

    color: Colors.Void
    implicitWidth: Device.screenWidth
    implicitHeight: Device.screenHeight

    Flickable {
        id: scroll
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        topMargin: Device.keyWindowBottomSafeAreaInset() > 0 ? 10 : 20
        bottomMargin: 40
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content
            width: scroll.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true

                PlainButton {
                    objectName: "closeButton"
                    accessibleName: qsTr("Close")
                    onTapped: root.dismiss()
                    XButtonLabel {}
                }

                Item { Layout.fillWidth: true }

                PlainButton {
                    objectName: "createButton"
                    accessibleName: createText.text
                    onTapped: {
                        root.creationState.createTimer()
                        root.dismiss()
                    }
                    Text {
                        id: createText
                        text: qsTr("Create")
                        color: Colors.Snow
                        font: TextStyle.sheetAction
                    }
                }
            }

            Text {
                objectName: "title"
                visible: !Device.isSmallScreen
                Layout.topMargin: 30
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("New Timer")
                color: Colors.Snow
                font: TextStyle.sheetTitle
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "subtitle"
                visible: !Device.isSmallScreen
                Layout.topMargin: 10
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Set a timer to ensure you get a good night's sleep.")
                color: Colors.Rock
                font: TextStyle.message
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Rectangle {
                Layout.topMargin: 30
                Layout.fillWidth: true
                implicitHeight: kind.implicitHeight
                radius: 12
                color: Colors.Sodalite
                clip: true

                ColumnLayout {
                    id: kind
                    width: parent.width
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        TimerTypeSegmentedView {
                            objectName: "countdownSegment"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            creationState: root.creationState
                            timerType: TimerType.Countdown
                        }
                        TimerTypeSegmentedView {
                            objectName: "clockSegment"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            creationState: root.creationState
                            timerType: TimerType.Clock
                        }
                    }

                    // Changing the kind swaps the picker at once.
                    DurationPicker {
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.creationState.selectedTimerType !== TimerType.Clock
                        creationState: root.creationState
                    }
                    ClockWheel {
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.creationState.selectedTimerType === TimerType.Clock
                        creationState: root.creationState
                    }
                }
            }

            Text {
                Layout.topMargin: 30
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Timer Action")
                color: Colors.Snow
                font: TextStyle.heading
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                Layout.topMargin: 10
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("What will the timer to do after it ends?")
                color: Colors.Rock
                font: TextStyle.message
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Rectangle {
                Layout.topMargin: 30
                Layout.fillWidth: true
                implicitHeight: actions.implicitHeight
                radius: Device.isLargeScreen ? 10 : 8
                color: Colors.Sodalite

                RowLayout {
                    id: actions
                    width: parent.width
                    spacing: 0

                    TimerActionOptionView {
                        objectName: "stopSoundsOption"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        creationState: root.creationState
                        timerAction: TimerAction.StopSounds
                    }
                    TimerActionOptionView {
                        objectName: "closeAppOption"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        creationState: root.creationState
                        timerAction: TimerAction.CloseApp
                    }
                }
            }

            Rectangle {
                Layout.topMargin: 30
                Layout.fillWidth: true
                implicitHeight: 1
                radius: 0.5
                color: Colors.Sodalite
            }

            PlainButton {
                objectName: "fadeOutRow"
                Layout.topMargin: 30
                Layout.fillWidth: true
                implicitHeight: fadeRow.implicitHeight
                accessibleName: qsTr("Fade Out %1").arg(fadeLabel.text)
                onTapped: fadeOutSheet.open()

                RowLayout {
                    id: fadeRow
                    width: parent.width
                    spacing: 0

                    AssetImage {
                        Layout.preferredWidth: Device.isLargeScreen ? 22 : 20
                        Layout.preferredHeight: Layout.preferredWidth
                        name: "fade.out"
                        color: Colors.Snow
                    }
                    Text {
                        Layout.leftMargin: 10
                        text: qsTr("Fade Out")
                        color: Colors.Snow
                        font: TextStyle.rowTitle
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        id: fadeLabel
                        objectName: "fadeLabel"
                        text: TimerRules.fadeDurationLabel(root.creationState.fadeOutDurationInSeconds)
                        color: Colors.Snow
                        font: TextStyle.message
                    }
                    AssetImage {
                        Layout.leftMargin: 5
                        Layout.preferredWidth: Device.isLargeScreen ? 18 : 16
                        Layout.preferredHeight: Layout.preferredWidth
                        name: "angle.small.right"
                        color: Colors.Snow
                    }
                }
            }
        }
    }

    Sheet {
        id: fadeOutSheet
        objectName: "fadeOutSheet"
        backgroundColor: Colors.Void

        // The sheet's content, in its scroller, which also takes the swipe that closes it.
        FadeOutSelection {
            creationState: root.creationState
        }
    }
}
