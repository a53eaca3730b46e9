import QtQuick
import QtQuick.Controls
import Floor

Window {
    id: window

    required property int tiles
    required property bool ticker
    required property bool fade
    required property bool field
    required property bool lottie

    width: 430
    height: 932
    visible: true
    color: "black"

    Image {
        anchors.fill: parent
        source: "image://still/stars"
        sourceSize: Qt.size(width, height)
    }

    // The splash: its picture with its title and its slogan's two parts
    // fading in on its schedule, then the whole fading out over the picture
    // under it.
    Item {
        visible: window.fade
        anchors.fill: parent
        SequentialAnimation on opacity {
            running: window.fade
            PauseAnimation { duration: 5000 }
            NumberAnimation { to: 0; duration: 1000; easing.type: Easing.InOutQuad }
        }

        Image {
            anchors.fill: parent
            source: "image://still/splash"
            sourceSize: Qt.size(width, height)
        }

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -20
            spacing: 5
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Lunavendrel"
                color: "#f4f4fa"
                font.pixelSize: 48
                font.weight: Font.Bold
                NumberAnimation on opacity {
                    running: window.fade
                    from: 0
                    to: 1
                    duration: 2500
                    easing.type: Easing.InOutQuad
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5
                Text {
                    text: "Sleep better than ever."
                    color: "#f4f4fa"
                    font.pixelSize: 20
                    opacity: 0
                    SequentialAnimation on opacity {
                        running: window.fade
                        PauseAnimation { duration: 1000 }
                        NumberAnimation { to: 1; duration: 2000; easing.type: Easing.InOutQuad }
                    }
                }
                Text {
                    text: "probably"
                    color: "#f4f4fa"
                    font.pixelSize: 20
                    opacity: 0
                    SequentialAnimation on opacity {
                        running: window.fade
                        PauseAnimation { duration: 3000 }
                        NumberAnimation { to: 1; duration: 1000; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
    }

    // The tiles where the hanged layout's first columns hang them.
    Repeater {
        model: window.tiles
        Item {
            required property int index
            x: 20 + (index % 4) * 125 % 400
            y: 200 + Math.floor(index / 4) * 180 + (index % 2) * 15
            width: 56
            height: 56
            transform: Rotation {
                origin.x: 28
                origin.y: 0
                SequentialAnimation on angle {
                    loops: Animation.Infinite
                    NumberAnimation { from: -5; to: 5; duration: 1500; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 5; to: -5; duration: 1500; easing.type: Easing.InOutSine }
                }
            }
            Image {
                anchors.centerIn: parent
                source: "image://still/glow"
            }
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "#3f5a8a"
            }
            Image {
                anchors.centerIn: parent
                source: "qrc:/music.note.svg"
                sourceSize: Qt.size(26, 26)
            }
        }
    }

    // The playing mix's animation on its card, drawn as the app draws it: the
    // card's cover size, halved.
    Loader {
        active: window.lottie
        x: 20
        y: 200
        sourceComponent: LottieFrames {
            width: 185
            height: 185
            scale: 0.5
            source: "qrc:/MixPlayingLottie.json"
            loops: true
            isPlaying: true
            isSeen: true
        }
    }

    TextField {
        visible: window.field
        focus: window.field
        x: 20
        y: 20
        width: 390
    }

    Text {
        id: countdown
        property int seconds: 3600
        visible: window.ticker
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 18
        text: Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0")
        Timer {
            running: window.ticker
            repeat: true
            interval: 1000
            onTriggered: --countdown.seconds
        }
    }
}
