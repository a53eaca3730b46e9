import QtQuick
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Components

// Stand-in for the hanged tile until the tiles arrive: a square with the
// sound's name, as tall as the real tile's frame and label.
Item {
    id: root

    required property Sound sound
    required property MixerEngine mixerEngine

    readonly property string shownName: root.sound ? CatalogueText.capitalized(root.sound.safeName) : ""

    implicitWidth: 110
    implicitHeight: box.height + 10 + name.implicitHeight

    Accessible.role: Accessible.Button
    Accessible.name: root.shownName

    Rectangle {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        width: 110
        height: 110
        radius: 20
        color: Colors.DeepOcean
    }

    Text {
        id: name
        anchors.top: box.bottom
        anchors.topMargin: 10
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.shownName
        textFormat: Text.PlainText
        color: Colors.Snow
        font.pixelSize: Device.isLargeScreen ? 13 : 12
    }
}
