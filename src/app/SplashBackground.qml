import QtQuick

// The splash's night sky, filling its item and cut at its edges.
Image {
    // Drawn once, at its height: named before the item has one, the picture
    // would be drawn at its own size first.
    source: height > 0 ? "qrc:/Lunavendrel/Components/images/splash.screen.background.svg" : ""
    sourceSize.height: height
    fillMode: Image.PreserveAspectCrop
    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter
    clip: true
}
