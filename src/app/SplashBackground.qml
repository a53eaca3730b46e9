import QtQuick

// The splash's night sky, filling its item and cut at its edges.
Image {
    source: "qrc:/Lunavendrel/Components/images/splash.screen.background.svg"
    sourceSize.height: height
    fillMode: Image.PreserveAspectCrop
    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter
    clip: true
}
