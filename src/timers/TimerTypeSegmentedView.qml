import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// One segment of the kind switch of the creation screen: the kind's raw value
// over a line; full opacity while it is the chosen kind, half otherwise.
PlainButton {
    id: root

    required property TimerCreationState creationState
    required property int timerType

    implicitWidth: caption.implicitWidth
    implicitHeight: segment.implicitHeight
    readonly property bool isSelected: creationState.selectedTimerType === timerType

    accessibleName: caption.text
    // One of a choice: a screen reader tells which is chosen.
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: isSelected
    opacity: isSelected ? 1.0 : 0.5
    onTapped: creationState.selectedTimerType = timerType

    Column {
        id: segment
        width: root.width

        Text {
            id: caption
            width: parent.width
            topPadding: 15
            bottomPadding: 15
            horizontalAlignment: Text.AlignHCenter
            text: TimerRules.timerTypeRawValue(root.timerType)
            color: Colors.Snow
            font: TextStyle.segment
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Colors.Snow
        }
    }
}
