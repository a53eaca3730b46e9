import QtQuick
import Lunavendrel.Timers

// The time-of-day wheel of a clock timer: the hour and the minute of the
// creation state's timerDate, on a 12-hour clock with AM and PM where the
// locale writes times so, otherwise on a 24-hour clock.
Item {
    id: root

    required property TimerCreationState creationState
    readonly property bool twelveHours: TimerRules.usesTwelveHourClock()
    readonly property int hour: creationState.timerDate.getHours()
    readonly property int minute: creationState.timerDate.getMinutes()

    implicitWidth: wheels.implicitWidth
    implicitHeight: wheels.implicitHeight

    function numbers(count, first, padded) {
        return Array.from({ length: count }, (_, i) => {
            const n = i === 0 && first !== 0 ? first : i
            return padded ? String(n).padStart(2, "0") : String(n)
        })
    }

    Row {
        id: wheels
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        WheelColumn {
            id: hours
            objectName: "clockHourWheel"
            unit: qsTr("hour")
            texts: root.twelveHours ? root.numbers(12, 12, false) : root.numbers(24, 0, true)
            row: root.twelveHours ? TimerRules.twelveHourRow(root.hour) : root.hour
            onUserMoved: (value) => root.creationState.setTimerTime(
                root.twelveHours ? TimerRules.hourOfTwelveHourRow(value, halves.currentIndex === 1) : value,
                minutes.currentIndex)
        }
        WheelColumn {
            id: minutes
            objectName: "clockMinuteWheel"
            unit: qsTr("minute")
            texts: root.numbers(60, 0, true)
            row: root.minute
            onUserMoved: (value) => root.creationState.setTimerTime(root.hour, value)
        }
        WheelColumn {
            id: halves
            objectName: "clockHalfWheel"
            visible: root.twelveHours
            unit: qsTr("AM/PM")
            texts: [Qt.locale().amText, Qt.locale().pmText]
            row: TimerRules.isAfternoon(root.hour) ? 1 : 0
            onUserMoved: (value) => root.creationState.setTimerTime(
                TimerRules.hourOfTwelveHourRow(hours.currentIndex, value === 1), root.minute)
        }
    }
}
