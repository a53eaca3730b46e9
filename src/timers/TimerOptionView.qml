import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Timers
import Lunavendrel.Library

// One timer of the timer list: its kind's icon, its name and its switch. The
// switch is driven here: a tap first chooses the timer and reports it, then
// flips the switch (see TimerOptionState).
RowLayout {
    id: root

    required property SleepTimer timer
    readonly property alias isOn: option.isOn

    spacing: 10

    TimerOptionState {
        id: option
        timer: root.timer
    }

    Component.onCompleted: option.appear()

    AssetImage {
        Layout.preferredWidth: Device.isLargeScreen ? 22 : 20
        Layout.preferredHeight: Layout.preferredWidth
        name: root.timer && root.timer.timerType === TimerRules.timerTypeRawValue(TimerType.Clock)
              ? "timer.date" : "timer.duration"
        color: Colors.Snow
    }

    StaticText {
        objectName: "timerName"
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: root.timer ? root.timer.safeName : ""
        color: Colors.Snow
        font: TextStyle.button
    }

    // Checkable, so that a screen reader meets a check box as with every
    // switch: the flip it makes itself gives way to the row's state at once.
    ToggleSwitch {
        id: timerSwitch
        objectName: "timerSwitch"
        checked: option.isOn
        onClicked: {
            option.toggleByTap()
            timerSwitch.checked = Qt.binding(() => option.isOn)
        }
        Accessible.name: root.timer ? root.timer.safeName : ""
        Accessible.onToggleAction: option.toggleByTap()
    }
}
