import QtQuick
import QtQuick.Shapes
import Lunavendrel.Components
import Lunavendrel.Browser

// The download ring: a faint track, an arc growing clockwise from 12 o'clock
// to the bound fraction (at most a full circle), and the percentage in the
// middle. It fills the square its tile gives it. Appearing with a fraction
// that is not a number, it asks its owner to set it to 0.
Item {
    id: root

    required property real progress
    // The ring's one write to the bound value: the owner stores `value`.
    signal progressWriteRequested(real value)

    readonly property real arcFraction: isNaN(root.progress) ? 0 : Math.max(0, Math.min(root.progress, 1))
    readonly property string percentageText: DownloadPercentage.text(root.progress)
    property real drawnFraction: arcFraction

    Behavior on drawnFraction {
        NumberAnimation { duration: 400; easing.type: Easing.BezierSpline; easing.bezierCurve: EaseInOut.bezierCurve }
    }

    Component.onCompleted: if (isNaN(root.progress)) root.progressWriteRequested(0)

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(Colors.Snow.r, Colors.Snow.g, Colors.Snow.b, 0.2)
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2
                radiusY: root.height / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Shape {
        anchors.fill: parent
        visible: root.drawnFraction > 0

        ShapePath {
            strokeColor: Colors.Snow
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2
                radiusY: root.height / 2
                startAngle: -90
                sweepAngle: 360 * root.drawnFraction
            }
        }
    }

    // Digits of one width, so the text keeps still as the number grows.
    EqualWidthDigitsText {
        objectName: "percentage"
        anchors.centerIn: parent
        padding: Device.isLargeScreen ? 4 : 2
        text: root.percentageText
        color: Colors.Snow
        font: TextStyle.badge
    }
}
