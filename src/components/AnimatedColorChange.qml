import QtQuick
import Lunavendrel.Components

// Eases a colour to its new value when it changes inside an animated change
// (AnimatedChange.run); anywhere else the colour changes at once.
//   AnimatedColorChange on color {}
Behavior {
    enabled: AnimatedChange.duration > 0
    ColorAnimation {
        duration: AnimatedChange.duration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: EaseInOut.bezierCurve
    }
}
