import QtQuick
import Lunavendrel.Components
import QtQuick.Shapes

// A waiting indicator: an open ring that spins until `shouldFinish` changes,
// then closes into a full circle with a checkmark playing inside it. It stays
// finished. `shouldFinish` is the caller's flag: an object with a `value`.
Item {
    id: root

    property var shouldFinish
    property real animationSpeed: 1
    property bool isAnimating: false
    property bool isFinishing: false

    readonly property bool finishRequested: shouldFinish ? Boolean(shouldFinish.value) : false
    readonly property int duration: animationSpeed * 1000

    implicitWidth: 80
    implicitHeight: 80

    Shape {
        id: ring
        anchors.fill: parent
        rotation: root.isAnimating ? 360 : 0

        property real trimEnd: root.isFinishing ? 1.0 : 0.7

        Behavior on trimEnd {
            NumberAnimation {
                duration: root.duration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: EaseInOut.bezierCurve
            }
        }

        ShapePath {
            strokeColor: Colors.Mushroom
            strokeWidth: 6
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 3
                radiusY: ring.height / 2 - 3
                startAngle: 0
                sweepAngle: 360 * ring.trimEnd
            }
        }
    }

    // One eased turn after another while the work goes on; the turn under
    // way when the work is done is the last.
    NumberAnimation {
        id: turn
        target: ring
        property: "rotation"
        from: 0
        to: 360
        duration: root.duration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: EaseInOut.bezierCurve
        onFinished: if (!root.finishRequested) nextTurn.start()
    }

    // The next turn starts once the finished one has let go.
    Timer {
        id: nextTurn
        interval: 0
        onTriggered: turn.start()
    }

    Loader {
        active: root.isFinishing
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 4
        width: 50
        height: 50
        sourceComponent: LottieView {
            filename: "CheckmarkLottie"
            isPlaying: true
            lottieLoopMode: LottieView.PlayOnce
            animationSpeed: 1.0
        }
    }

    Timer {
        id: finishStep
        interval: 400
        onTriggered: root.isFinishing = true
    }

    // Turns only while it can be seen; seen again, it starts a new turn.
    readonly property bool canBeSeen: OnScreen.canBeSeen
    onCanBeSeenChanged: {
        if (!canBeSeen)
            turn.stop()
        else if (isAnimating && !finishRequested && !turn.running)
            turn.start()
    }

    Component.onCompleted: {
        isAnimating = true
        if (canBeSeen)
            turn.start()
    }
    onFinishRequestedChanged: if (!finishStep.running) finishStep.start()
}
