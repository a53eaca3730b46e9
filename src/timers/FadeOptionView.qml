import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// One fade-out duration: the fade image and the duration's label.
Row {
    id: root

    required property real fadeDurationInSeconds

    spacing: 10

    AssetImage {
        anchors.verticalCenter: parent.verticalCenter
        width: Device.isLargeScreen ? 22 : 20
        height: width
        name: "fade.out"
        color: Colors.Snow
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: TimerRules.fadeDurationLabel(root.fadeDurationInSeconds)
        color: Colors.Snow
        font: TextStyle.button
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
