import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// One row of the fade-out choice: the duration, outlined while it is the
// creation state's; a tap anywhere on the row makes it the creation state's.
PlainButton {
    id: root

    required property real fadeDurationInSeconds
    property TimerCreationState creationState
    readonly property bool isOutlined: creationState !== null
                                       && creationState.fadeOutDurationInSeconds === fadeDurationInSeconds

    implicitHeight: label.implicitHeight + 30
    accessibleName: TimerRules.fadeDurationLabel(fadeDurationInSeconds)
    Accessible.checkable: true
    Accessible.checked: isOutlined
    onTapped: if (creationState) creationState.fadeOutDurationInSeconds = fadeDurationInSeconds

    FadeOptionView {
        id: label
        x: 15
        y: 15
        fadeDurationInSeconds: root.fadeDurationInSeconds
    }

    Rectangle {
        objectName: "outline"
        width: root.width
        height: root.height
        visible: root.isOutlined
        radius: 8
        color: "transparent"
        border.color: Colors.Snow
        border.width: 1.5
    }
}
