import QtQuick
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Components

// Stand-in for the listed row until the tiles arrive: the sound's name over
// the section's category.
Item {
    id: root

    required property Sound sound
    required property MixerEngine mixerEngine
    required property string category

    readonly property string shownName: root.sound ? CatalogueText.capitalized(root.sound.safeName) : ""

    implicitHeight: 60

    Accessible.role: Accessible.Button
    Accessible.name: root.shownName

    Rectangle {
        id: icon
        width: 60
        height: 60
        radius: 12
        color: Colors.DeepOcean
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3

        Text {
            text: root.shownName
            textFormat: Text.PlainText
            color: Colors.Snow
            font.pixelSize: Device.isLargeScreen ? 15 : 14
        }
        Text {
            text: CatalogueText.capitalized(root.category)
            textFormat: Text.PlainText
            color: Colors.Rock
            font.pixelSize: Device.isLargeScreen ? 13 : 12
        }
    }
}
