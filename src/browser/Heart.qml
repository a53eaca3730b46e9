import QtQuick

// The heart glyph: one point of layout space with the 14-point heart drawn
// centred on it, overflowing it.
Item {
    width: 1
    height: 1

    Image {
        anchors.centerIn: parent
        width: 14
        height: 14
        sourceSize.width: 28
        sourceSize.height: 28
        fillMode: Image.PreserveAspectFit
        source: "qrc:/Lunavendrel/Components/images/favorite.heart.fill.svg"
    }
}
