import QtQuick
import Lunavendrel.Components

// The hint of the favourites filter when few or no favourites show.
Column {
    spacing: 10

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 100
        sourceSize.width: 200
        sourceSize.height: 200
        fillMode: Image.PreserveAspectFit
        source: "qrc:/Lunavendrel/Components/images/no.favorites.found.svg"
    }

    StaticText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Long press a sound to heart it")
        color: Colors.Snow
        font: TextStyle.footnote
    }
}
