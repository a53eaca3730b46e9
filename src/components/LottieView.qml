import QtQuick
import Lunavendrel.Components
import Qt.labs.lottieqt

// One vector animation of the app package, fitted into the view with its
// aspect ratio kept. It plays while `isPlaying` is true and pauses on the
// current frame otherwise. The file, loop mode and speed are read once, when
// the view is made; a missing file shows nothing.
Item {
    id: root

    enum LoopMode { PlayOnce, Loop }

    property string filename
    property bool isPlaying: false
    property int lottieLoopMode: LottieView.PlayOnce
    property real animationSpeed: 1

    readonly property alias animationView: animationView

    LottieAnimation {
        id: animationView
        objectName: "animationView"

        readonly property real aspect: implicitHeight > 0 ? implicitWidth / implicitHeight : 1
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * aspect)
        height: width / aspect
        autoPlay: false

        onStatusChanged: {
            if (status !== LottieAnimation.Ready)
                return
            frameRate = Math.max(1, Math.round(frameRate * root.animationSpeed))
            // A view that is not playing yet shows the first frame.
            if (root.isPlaying)
                play()
            else
                gotoAndStop(startFrame)
        }
    }

    Component.onCompleted: {
        animationView.loops = lottieLoopMode === LottieView.Loop ? LottieAnimation.Infinite : 1
        animationView.source = AnimationFiles.url(filename)
    }
    onIsPlayingChanged: applyPlayback()

    function applyPlayback() {
        if (animationView.status !== LottieAnimation.Ready)
            return
        if (isPlaying)
            animationView.play()
        else
            animationView.pause()
    }
}
