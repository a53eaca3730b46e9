import QtQuick
import Lunavendrel.Components

// The title card of every launch but the first: the product name over the
// night sky, then the two-part slogan, each text fading in on its own
// schedule. A hidden text keeps its place, so the slogan line never shifts.
Item {
    id: root

    // One pane for screen readers, there exactly while the card lies over
    // the tabs.
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Splash Screen")

    property bool isShowingLunavendrel: false
    property bool isShowingFirstSloganPart: false
    property bool isShowingSecondSloganPart: false


    SplashBackground {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        spacing: 5

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Lunavendrel")
            color: Colors.Snow
            font.family: "Comfortaa"
            font.pixelSize: 48
            font.weight: Font.Bold
            opacity: root.isShowingLunavendrel ? 1 : 0
            Accessible.role: Accessible.StaticText
            Accessible.name: text

            Behavior on opacity {
                NumberAnimation {
                    duration: 2500
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: EaseInOut.bezierCurve
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Sleep better than ever.")
                color: Colors.Snow
                font.pixelSize: 20
                opacity: root.isShowingFirstSloganPart ? 1 : 0
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                Behavior on opacity {
                    NumberAnimation {
                        duration: 2000
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: EaseInOut.bezierCurve
                    }
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("probably")
                color: Colors.Snow
                font.pixelSize: 20
                opacity: root.isShowingSecondSloganPart ? 1 : 0
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                Behavior on opacity {
                    NumberAnimation {
                        duration: 1000
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: EaseInOut.bezierCurve
                    }
                }
            }
        }
    }

    // The three fades start together; the later two wait out their delays.
    function animateAppearance() {
        isShowingLunavendrel = true
        firstSloganDelay.restart()
        secondSloganDelay.restart()
    }

    Timer {
        id: firstSloganDelay
        interval: 1000
        onTriggered: root.isShowingFirstSloganPart = true
    }

    Timer {
        id: secondSloganDelay
        interval: 3000
        onTriggered: root.isShowingSecondSloganPart = true
    }

    Component.onCompleted: animateAppearance()
}
