import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engagement

// The time picker sheet's content: a close button and wheels for the hour
// and the minute (with AM/PM where the locale counts twelve hours). The
// reminder's time is set once the wheels have come to rest on a value, not
// at every row a flick passes.
SheetFrame {
    id: root

    required property BedtimeReminderState reminder

    // The cross at the leading edge of a strip as wide as the sheet.
    closeButtonFillsWidth: true
    bottomPadding: 20

    readonly property bool isTwelveHour: reminder.usesTwelveHourClock
    // Whether the wheels show the reminder's time yet: until then their
    // moves are not the user's.
    property bool isReady: false

    function pickedHour() {
        if (!isTwelveHour)
            return hours.currentIndex
        return hours.currentIndex + (period.currentIndex === 1 ? 12 : 0)
    }
    function pick() {
        if (isReady)
            reminder.setSelectedTime(pickedHour(), minutes.currentIndex)
    }

    function distanceFromRow(wheel) {
        return wheel.currentItem ? Math.abs(wheel.currentItem.Tumbler.displacement) : 0
    }

    WheelSettle {
        isMoving: hours.moving || minutes.moving || period.moving
        rowDisplacement: Math.max(root.distanceFromRow(hours), root.distanceFromRow(minutes),
                                  root.distanceFromRow(period))
        value: root.pickedHour() * 60 + minutes.currentIndex
        onSettled: root.pick()
    }

    Component.onCompleted: {
        const hour = reminder.selectedHour
        hours.currentIndex = isTwelveHour ? hour % 12 : hour
        period.currentIndex = hour >= 12 ? 1 : 0
        minutes.currentIndex = reminder.selectedMinute
        isReady = true
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        spacing: 10

        Wheel {
            id: hours
            objectName: "hours"
            model: root.isTwelveHour ? root.twelveHours : root.numbers(24, 0, 2)
            rowTexts: model
            visibleItemCount: 5
            delegate: wheelText
            Accessible.name: qsTr("Hour")
        }
        Wheel {
            id: minutes
            objectName: "minutes"
            model: root.numbers(60, 0, 2)
            rowTexts: model
            visibleItemCount: 5
            delegate: wheelText
            Accessible.name: qsTr("Minute")
        }
        Wheel {
            id: period
            objectName: "period"
            visible: root.isTwelveHour
            model: [root.reminder.amText, root.reminder.pmText]
            rowTexts: model
            visibleItemCount: 5
            wrap: false
            delegate: wheelText
            Accessible.name: qsTr("AM or PM")
        }
    }

    // 12, 1, 2 ... 11: the hour wheel of a twelve-hour clock.
    readonly property var twelveHours: {
        const texts = root.numbers(11, 1, 1)
        texts.unshift("12")
        return texts
    }

    function numbers(count, first, digits) {
        const texts = []
        for (let number = first; number < first + count; ++number)
            texts.push(String(number).padStart(digits, "0"))
        return texts
    }

    Component {
        id: wheelText

        StaticText {
            required property string modelData
            // The Tumbler's attached displacement needs it.
            required property int index
            text: modelData
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Colors.Snow
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 2.5
            font: TextStyle.pickerValue
        }
    }
}
