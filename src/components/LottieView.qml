import QtQuick
import Lunavendrel.Components
import Qt.labs.lottieqt

// One vector animation of the app package, fitted into the view with its
// aspect ratio kept. It plays while `isPlaying` is true and pauses on the
// current frame otherwise, and while it cannot be seen; a play-once animation
// stops on its last frame.
// The file, loop mode and speed are read once, when the view is made; a
// missing file shows nothing.
//
// The view drives the frames itself, from the file's frame rate and range:
// the player does not start when made without autoplay, nor resume after a
// pause, so it is only ever told which frame to show.
Item {
    id: root

    enum LoopMode { PlayOnce, Loop }

    property string filename
    property bool isPlaying: false
    property int lottieLoopMode: LottieView.PlayOnce
    property real animationSpeed: 1

    readonly property alias animationView: animationView
    // The frame on show, within the file's range.
    readonly property int currentFrame: clock.frame
    readonly property bool isFinished: clock.finished

    LottieAnimation {
        id: animationView
        objectName: "animationView"

        readonly property real aspect: implicitHeight > 0 ? implicitWidth / implicitHeight : 1
        readonly property bool ready: status === LottieAnimation.Ready
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * aspect)
        height: width / aspect
        autoPlay: false

        onReadyChanged: if (ready) clock.show(startFrame)
    }

    Timer {
        id: clock

        // Read when the view is made.
        property bool loops: false
        property real speed: 1

        property int frame: 0
        property real playedFrames: 0
        property double lastTick: 0
        property bool finished: false

        interval: Math.max(1, Math.round(1000 / (Math.max(1, animationView.frameRate) * speed)))
        repeat: true
        // Paused while nobody can see it; it goes on from the frame it showed.
        running: root.isPlaying && animationView.ready && !finished && speed > 0 && OnScreen.canBeSeen
        onRunningChanged: if (running) lastTick = Date.now()

        // Frames follow the time played, so a late tick skips frames rather
        // than slowing the animation down.
        onTriggered: {
            const now = Date.now()
            playedFrames += (now - lastTick) / 1000 * animationView.frameRate * speed
            lastTick = now
            const span = animationView.endFrame - animationView.startFrame
            if (loops) {
                show(animationView.startFrame + (span > 0 ? Math.floor(playedFrames) % span : 0))
            } else if (playedFrames >= span) {
                finished = true
                show(animationView.endFrame)
            } else {
                show(animationView.startFrame + Math.floor(playedFrames))
            }
        }

        function show(next) {
            frame = next
            animationView.gotoAndStop(next)
        }
    }

    Component.onCompleted: {
        clock.loops = lottieLoopMode === LottieView.Loop
        clock.speed = animationSpeed
        animationView.source = AnimationFiles.url(filename)
    }
}
