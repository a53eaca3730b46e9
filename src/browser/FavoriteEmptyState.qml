import QtQuick
import Lunavendrel.Components

// Stand-in for the favourites hint until the tiles arrive.
Column {
    spacing: 10

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 100
        sourceSize.width: 200
        sourceSize.height: 200
        source: "qrc:/Lunavendrel/Components/images/no.favorites.found.svg"
    }
}
