import QtQuick
import Qt.labs.lottieqt

// Qt's own Lottie player playing the mix's animation on its own, at its
// card's size: the reference of the drawn frame rate.
Window {
    width: 200
    height: 200
    visible: true
    color: "#0b0d1c"

    LottieAnimation {
        x: 50
        y: 50
        width: 100
        height: 100
        source: Qt.resolvedUrl(Qt.application.arguments[2])
        loops: LottieAnimation.Infinite
        autoPlay: true
    }
}
