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
        visible: window.tiles === 0
        source: "image://still/stars"
        sourceSize: Qt.size(width, height)
    }

    // Under swinging tiles, the Sounds tab's ground as the app draws it: its
    // colour under the stars.
    Rectangle {
        anchors.fill: parent
        visible: window.tiles > 0
        color: "#07070f"
    }
    Image {
        anchors.fill: parent
        visible: window.tiles > 0
        fillMode: Image.PreserveAspectCrop
        sourceSize.height: height
        source: "qrc:/background.stars.svg"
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

    // The selected tiles the large device shows at the start of the hanged
    // layout with the first 3 or 12 sounds of the benchmark's mix in it, by
    // their tile's top-left corner in the window: each with what its swing
    // repaints around it (its column's string, the string's hole above the
    // block, the name below it) and, while it swings, its block and glow
    // drawn once into an image that is turned each frame, inside the strip
    // that clips them.
    readonly property var places: [
        [20, 425, "Afternoon Forest"], [20, 551, "African Nature"], [145, 158, "African Forest"],
        [395, 158, "Air Conditioner"], [395, 284, "Air Filter"], [395, 410, "Airplane"], [395, 536, "Aquarium"]
    ]
    readonly property int shownTiles: window.tiles >= 12 ? 7 : Math.min(window.tiles, 3)

    Item {
        id: strip
        y: 143
        width: window.width
        height: window.height - y
        clip: true

        Repeater {
            model: window.shownTiles
            Item {
                id: tile
                required property int index
                readonly property var place: window.places[index]
                readonly property real glowReach: 15
                x: place[0]
                y: place[1] - strip.y
                width: 110
                height: 86

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -20
                    width: 1
                    height: 110
                    color: "#2c3050"
                }

                Item {
                    x: 27
                    width: 56
                    height: 56

                    Item {
                        id: swinging
                        anchors.fill: parent
                        anchors.margins: -tile.glowReach
                        transform: Rotation {
                            origin.x: swinging.width / 2
                            origin.y: tile.glowReach
                            SequentialAnimation on angle {
                                loops: Animation.Infinite
                                NumberAnimation { from: -5; to: 5; duration: 1500; easing.type: Easing.InOutSine }
                                NumberAnimation { from: 5; to: -5; duration: 1500; easing.type: Easing.InOutSine }
                            }
                        }
                        layer.enabled: true
                        layer.smooth: true

                        Image {
                            anchors.centerIn: parent
                            source: "image://still/glow"
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: tile.glowReach
                            radius: 10
                            color: "#1d5566"
                        }
                        Image {
                            anchors.centerIn: parent
                            source: "qrc:/music.note.svg"
                            sourceSize: Qt.size(26, 26)
                        }
                    }

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -4
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "\u05E2"
                            textFormat: Text.PlainText
                            color: "#f4f4fa"
                            opacity: 0.1
                            font.pixelSize: 8
                        }
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 2
                            height: 2
                            radius: 1
                            color: "#07070f"
                            opacity: 0.8
                            transform: Translate { x: -0.76; y: -2.5 }
                        }
                    }
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 66
                    width: Math.min(implicitWidth, 110)
                    text: tile.place[2]
                    textFormat: Text.PlainText
                    color: "#f4f4fa"
                    font.family: "Inter"
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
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
