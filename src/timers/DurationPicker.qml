import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// The count-down picker: hours 0 to 23 and minutes 0 to 59. It holds no value
// of its own: the bound duration is pushed into the wheels, and every turn of
// a wheel writes hours × 3600 + minutes × 60 seconds back.
Item {
    id: root

    required property TimerCreationForm form

    implicitWidth: wheels.implicitWidth
    implicitHeight: wheels.implicitHeight

    function numbers(count) {
        return Array.from({ length: count }, (_, i) => String(i))
    }

    Row {
        id: wheels
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        WheelColumn {
            id: hours
            objectName: "hoursWheel"
            unit: "hours"
            texts: root.numbers(24)
            row: TimerFormats.durationHours(root.form.durationInSeconds)
            onUserMoved: (value) => root.form.durationInSeconds = TimerFormats.wheelDuration(value, minutes.currentIndex)
        }
        StaticText {
            anchors.verticalCenter: parent.verticalCenter
            text: "hours"
            color: Colors.Snow
            font.pixelSize: 17
            font.weight: Font.Medium
        }
        WheelColumn {
            id: minutes
            objectName: "minutesWheel"
            unit: "min"
            texts: root.numbers(60)
            row: TimerFormats.durationMinutes(root.form.durationInSeconds)
            onUserMoved: (value) => root.form.durationInSeconds = TimerFormats.wheelDuration(hours.currentIndex, value)
        }
        StaticText {
            anchors.verticalCenter: parent.verticalCenter
            text: "min"
            color: Colors.Snow
            font.pixelSize: 17
            font.weight: Font.Medium
        }
    }
}
