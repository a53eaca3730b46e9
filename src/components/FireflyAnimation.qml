import QtQuick
import Lunavendrel.Components

// The "new" marker: two glowing yellow dots that swing back and forth around
// their resting places for as long as they can be seen. Each time the view
// appears, each dot draws a new target up to 7 points left or right and
// 5 points up or down, and swings between where it was and that target.
// Hidden, or in a hidden or minimised window, the dots rest.
Item {
    id: root

    readonly property bool isDrifting: OnScreen.canBeSeen

    readonly property real horizontalRange: 7
    readonly property real verticalRange: 5
    readonly property color yellow: "#FFD60A"

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    component Firefly: Item {
        id: dot

        required property real size
        // The view's constants; an inline component does not see its ids.
        required property real horizontalRange
        required property real verticalRange
        required property color glowColor
        property real xOffset: 2
        property real yOffset: 2
        property real startX: 2
        property real startY: 2

        width: size
        height: size
        transform: Translate { x: dot.xOffset; y: dot.yOffset }

        // The glow: fainter discs around the dot.
        Rectangle {
            anchors.centerIn: parent
            width: dot.size + 6
            height: width
            radius: width / 2
            color: dot.glowColor
            opacity: 0.18
        }
        Rectangle {
            anchors.centerIn: parent
            width: dot.size + 3
            height: width
            radius: width / 2
            color: dot.glowColor
            opacity: 0.4
        }
        Rectangle { anchors.centerIn: parent; width: dot.size; height: width; radius: width / 2; color: dot.glowColor }

        function drift() {
            dot.startX = dot.xOffset
            dot.startY = dot.yOffset
            swing.stop()
            targetX.to = (Math.random() * 2 - 1) * dot.horizontalRange
            targetY.to = (Math.random() * 2 - 1) * dot.verticalRange
            swing.start()
        }

        function rest() {
            swing.stop()
        }

        SequentialAnimation {
            id: swing
            loops: Animation.Infinite

            ParallelAnimation {
                NumberAnimation {
                    id: targetX
                    target: dot
                    property: "xOffset"
                    from: dot.startX
                    duration: 2000
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: EaseInOut.bezierCurve
                }
                NumberAnimation {
                    id: targetY
                    target: dot
                    property: "yOffset"
                    from: dot.startY
                    duration: 2000
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: EaseInOut.bezierCurve
                }
            }
            ParallelAnimation {
                NumberAnimation {
                    target: dot
                    property: "xOffset"
                    to: dot.startX
                    duration: 2000
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: EaseInOut.bezierCurve
                }
                NumberAnimation {
                    target: dot
                    property: "yOffset"
                    to: dot.startY
                    duration: 2000
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: EaseInOut.bezierCurve
                }
            }
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4

        Firefly {
            id: small
            size: 2.5
            horizontalRange: root.horizontalRange
            verticalRange: root.verticalRange
            glowColor: root.yellow
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Firefly {
            id: large
            size: 3.5
            horizontalRange: root.horizontalRange
            verticalRange: root.verticalRange
            glowColor: root.yellow
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    function follow() {
        if (isDrifting) {
            small.drift()
            large.drift()
        } else {
            small.rest()
            large.rest()
        }
    }

    onIsDriftingChanged: follow()
    Component.onCompleted: if (isDrifting) follow()
}
