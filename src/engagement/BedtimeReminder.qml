import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engagement

// The bedtime reminder screen: the switch, the time, the weekdays and two
// tips. The profile screen pushes it (as a Component, so that popping ends
// it) and pops it on `dismiss`. It loads the stored reminder as it is made
// and reports an enabled reminder as it ends.
Item {
    id: root

    signal dismiss()

    readonly property BedtimeReminderState reminder: BedtimeReminderState {}

    Component.onCompleted: reminder.loadConfiguration()
    Component.onDestruction: reminder.trackEnabledReminder()

    Rectangle {
        anchors.fill: parent
        color: Colors.Void
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 80
        interactive: Device.isSmallScreen
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 20
            width: scroller.width - 40
            spacing: 0

            PushedScreenHeader {
                onBack: root.dismiss()
            }

            RowLayout {
                Layout.topMargin: 30
                Layout.fillWidth: true
                spacing: 10

                AssetImage {
                    Layout.preferredWidth: Device.isLargeScreen ? 22 : 20
                    Layout.preferredHeight: Layout.preferredWidth
                    name: "bed"
                    color: Colors.Snow
                }
                StaticText {
                    Layout.fillWidth: true
                    text: qsTr("Bedtime Reminder")
                    color: Colors.Snow
                    font: TextStyle.button
                }
                ToggleSwitch {
                    objectName: "reminderSwitch"
                    checked: root.reminder.isActive
                    onToggled: root.reminder.isActive = checked
                    Accessible.name: qsTr("Bedtime Reminder")
                }
            }

            StaticText {
                Layout.topMargin: 30
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Configure your reminder")
                color: Colors.Snow
                font: TextStyle.title
            }

            StaticText {
                Layout.topMargin: 10
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Build a consistent sleep schedule")
                color: Colors.Snow
                font: TextStyle.body
            }

            ColumnLayout {
                id: settingsSection
                Layout.fillWidth: true
                spacing: 0
                enabled: root.reminder.isActive
                opacity: root.reminder.isActive ? 1.0 : 0.5

                Tappable {
                    id: timeRow
                    objectName: "timeRow"
                    Layout.topMargin: 30
                    Layout.fillWidth: true
                    implicitHeight: timeRowContent.implicitHeight + 2 * timeRow.padding
                    readonly property real padding: Device.isLargeScreen ? 17 : 15
                    radius: Device.isLargeScreen ? 10 : 8
                    onTapped: root.reminder.showTimePicker()

                    Rectangle {
                        anchors.fill: parent
                        radius: timeRow.radius
                        color: Colors.Sodalite
                    }

                    RowLayout {
                        id: timeRowContent
                        anchors.fill: parent
                        anchors.margins: timeRow.padding
                        spacing: 0

                        StaticText {
                            text: qsTr("Remind me at:")
                            color: Colors.Snow
                            font: TextStyle.rowTitle
                        }
                        Item { Layout.fillWidth: true }
                        StaticText {
                            objectName: "timeText"
                            text: root.reminder.selectedTimeText
                            color: Colors.Snow
                            font: TextStyle.rowTitle
                        }
                        AssetImage {
                            Layout.preferredWidth: Device.isLargeScreen ? 22 : 20
                            Layout.preferredHeight: Layout.preferredWidth
                            name: "angle.small.right"
                            color: Colors.Snow
                        }
                    }

                    Accessible.name: qsTr("Remind me at:")
                    Accessible.description: root.reminder.selectedTimeText
                }

                Rectangle {
                    id: daysCard
                    Layout.topMargin: 10
                    Layout.fillWidth: true
                    implicitHeight: daysContent.implicitHeight + 2 * daysCard.padding
                    readonly property real padding: Device.isLargeScreen ? 22 : 20
                    radius: Device.isLargeScreen ? 10 : 8
                    color: Colors.Sodalite

                    ColumnLayout {
                        id: daysContent
                        anchors.fill: parent
                        anchors.margins: daysCard.padding
                        spacing: Device.isLargeScreen ? 20 : 15

                        StaticText {
                            text: qsTr("Repeat on these days:")
                            color: Colors.Snow
                            font: TextStyle.rowTitle
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 15

                            Repeater {
                                model: root.reminder.allDays
                                onItemAdded: (index, item) => {
                                    const chip = item as DayView
                                    chip.selectedDays = Qt.binding(() => root.reminder.selectedDays)
                                    chip.tapped.connect(() => root.reminder.handleDayTap(chip.day))
                                }

                                DayView {
                                    required property string modelData
                                    objectName: "day." + modelData
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 0
                                    day: modelData
                                }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.topMargin: 40
                Layout.fillWidth: true
                spacing: 20

                StaticText {
                    text: qsTr("Tips:")
                    color: Colors.Snow
                    font: TextStyle.subheading
                }
                FootnoteView {
                    Layout.fillWidth: true
                    text: qsTr("Pick a bedtime that you can stick with. Follow this schedule every day, even on weekends. It won\u2019t be long before you adjust to this new sleep schedule and start sleeping better.")
                    textColor: Colors.Rock
                    barColor: Colors.Mushroom
                }
                FootnoteView {
                    Layout.fillWidth: true
                    text: qsTr("Allow for at least seven hours of sleep each night.")
                    textColor: Colors.Rock
                    barColor: Colors.Mushroom
                }
            }
        }
    }

    Sheet {
        id: timePickerSheet
        objectName: "timePickerSheet"
        // The picker shows no title: it is named after the row that opens it.
        title: qsTr("Remind me at:")
        adaptSheetHeight: true
        backgroundColor: Colors.Sodalite
        onClosed: root.reminder.isShowingTimePicker = false

        TimePicker {
            reminder: root.reminder
        }
    }

    NotificationsAreDisabledAlert {
        id: alertSheet
        objectName: "alertSheet"
        alertTitle: qsTr("Bedtime Reminder")
        alertText: qsTr("It appears that notifications have been disabled, which means we won't be able to send you reminders. Please go the Settings app on your phone and enable them manually.")
        onClosed: root.reminder.isShowingNotificationsAreDisabledAlert = false
    }

    Connections {
        target: root.reminder
        function onIsShowingTimePickerChanged() {
            if (root.reminder.isShowingTimePicker)
                timePickerSheet.open()
            else
                timePickerSheet.close()
        }
        function onIsShowingNotificationsAreDisabledAlertChanged() {
            if (root.reminder.isShowingNotificationsAreDisabledAlert)
                alertSheet.open()
            else
                alertSheet.close()
        }
    }
}
