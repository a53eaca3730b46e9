import QtQuick
import Lunavendrel.Components

// One vector animation of the app package, fitted into the view with its
// aspect ratio kept. It plays while `isPlaying` is true and pauses on the
// current frame otherwise, and while it cannot be seen; a play-once animation
// stops on its last frame.
// The file, loop mode and speed are read once, when the view is made; a
// missing file shows nothing.
Item {
    id: root

    enum LoopMode { PlayOnce, Loop }

    property string filename
    property bool isPlaying: false
    property int lottieLoopMode: LottieView.PlayOnce
    property real animationSpeed: 1

    readonly property alias animationView: animationView
    // The frame on show, from the file's first.
    readonly property int currentFrame: animationView.frame
    readonly property bool isFinished: animationView.isFinished

    LottieFrames {
        id: animationView
        objectName: "animationView"
        anchors.fill: parent
        isPlaying: root.isPlaying
        isSeen: OnScreen.canBeSeen
    }

    Component.onCompleted: {
        animationView.loops = lottieLoopMode === LottieView.Loop
        animationView.speed = animationSpeed
        animationView.source = AnimationFiles.url(filename)
    }
}
