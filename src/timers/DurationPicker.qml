import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// The count-down picker: hours 0 to 23 and minutes 0 to 59, never less than
// a minute (at 0 hours the minutes start at 1). It holds no value of its own:
// the bound duration is pushed into the wheels, and every turn of a wheel
// writes hours × 3600 + minutes × 60 seconds back.
Item {
    id: root

    required property TimerCreationState creationState
    readonly property int shownHours: TimerRules.durationHours(root.creationState.durationInSeconds)
    readonly property int shownMinutes: TimerRules.durationMinutes(root.creationState.durationInSeconds)
    readonly property int firstMinute: TimerRules.firstCountdownMinute(root.shownHours)

    implicitWidth: wheels.implicitWidth
    implicitHeight: wheels.implicitHeight

    function numbers(first, end) {
        return Array.from({ length: end - first }, (_, i) => String(first + i))
    }

    Row {
        id: wheels
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        WheelColumn {
            objectName: "hoursWheel"
            unit: qsTr("hours")
            texts: root.numbers(0, 24)
            row: root.shownHours
            onUserMoved: (value) => {
                root.creationState.durationInSeconds = TimerRules.wheelDuration(value, root.shownMinutes)
            }
        }
        StaticText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("hours")
            color: Colors.Snow
            font.pixelSize: 17
            font.weight: Font.Medium
        }
        WheelColumn {
            objectName: "minutesWheel"
            unit: qsTr("min")
            texts: root.numbers(root.firstMinute, 60)
            row: root.shownMinutes - root.firstMinute
            onUserMoved: (value) => root.creationState.durationInSeconds =
                         TimerRules.wheelDuration(root.shownHours, value + root.firstMinute)
        }
        StaticText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("min")
            color: Colors.Snow
            font.pixelSize: 17
            font.weight: Font.Medium
        }
    }
}
