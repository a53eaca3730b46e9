import QtQuick
import Lunavendrel.Components
import Lunavendrel.Mixes

// An item of the mixer's action bar: an icon over its caption, both in one
// colour. Digits of the caption keep one width, for the countdown. A tap
// anywhere on it emits `tapped`.
Tappable {
    id: root

    property string icon
    property string text
    property color color

    // Inside an animated change the colour eases to its new value and the
    // old icon fades out over the new one.
    AnimatedColorChange on color {}
    // The icon before its latest change.
    property string lastIcon
    onIconChanged: {
        if (AnimatedChange.duration > 0 && lastIcon !== "") {
            leavingIcon.name = lastIcon
            iconFade.duration = AnimatedChange.duration
            iconFade.restart()
        }
        lastIcon = icon
    }
    NumberAnimation {
        id: iconFade
        target: leavingIcon
        property: "opacity"
        from: 1
        to: 0
        easing.type: Easing.BezierSpline
        easing.bezierCurve: EaseInOut.bezierCurve
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.name: text

    Column {
        id: column
        spacing: Device.isLargeScreen ? 10 : 8

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Device.isLargeScreen ? 22 : 20
            height: width

            AssetImage {
                objectName: "icon"
                anchors.fill: parent
                name: root.icon
                color: root.color
                opacity: 1 - leavingIcon.opacity
            }

            AssetImage {
                id: leavingIcon
                objectName: "leavingIcon"
                anchors.fill: parent
                opacity: 0
                visible: opacity > 0
                color: root.color
            }
        }

        EqualWidthDigitsText {
            objectName: "caption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            color: root.color
            font: TextStyle.footnote
        }
    }
}
