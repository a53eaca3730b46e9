import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// One button of the action choice: the action's raw value, on Mushroom while
// it is the chosen action and on Sodalite otherwise.
PlainButton {
    id: root

    required property TimerCreationState creationState
    required property int timerAction
    readonly property bool isSelected: creationState.selectedTimerAction === timerAction

    implicitWidth: caption.implicitWidth
    implicitHeight: caption.implicitHeight
    accessibleName: caption.text
    // One of a choice: a screen reader tells which is chosen.
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: isSelected
    onTapped: creationState.selectedTimerAction = timerAction

    Rectangle {
        width: root.width
        height: caption.implicitHeight
        radius: Device.isLargeScreen ? 10 : 8
        color: root.isSelected ? Colors.Mushroom : Colors.Sodalite

        Text {
            id: caption
            width: parent.width
            topPadding: Device.isLargeScreen ? 17 : 15
            bottomPadding: topPadding
            horizontalAlignment: Text.AlignHCenter
            text: TimerRules.timerActionRawValue(root.timerAction)
            color: Colors.Snow
            font: TextStyle.rowTitle
        }
    }
}
