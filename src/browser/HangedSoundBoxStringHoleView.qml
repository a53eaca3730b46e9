import QtQuick
import Lunavendrel.Components

// Where the layout's string meets a hanged tile: a faint glyph with a small
// dark hole under it.
Column {
    spacing: 0

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "ע"
        textFormat: Text.PlainText
        color: Colors.Snow
        opacity: 0.1
        font.pixelSize: 8
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 2
        height: 2
        radius: 1
        color: Colors.Void
        opacity: 0.8
        transform: Translate { x: -0.76; y: -2.5 }
    }
}
