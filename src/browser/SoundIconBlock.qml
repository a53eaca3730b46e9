import QtQuick
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Browser

// A sound's icon on its rounded square: the square's colour tells the type
// and whether the sound is in the mix, and a selected sound's icon and
// square glow softly in Snow. Both tiles show it.
Item {
    id: root

    required property Sound sound
    required property bool isSelected

    readonly property real iconWidth: Device.isLargeScreen ? 26 : 24
    readonly property real padding: Device.isLargeScreen ? 15 : 13
    readonly property real cornerRadius: Device.isLargeScreen ? 10 : 8
    readonly property bool isMusic: root.sound !== null && root.sound.soundType === SoundType.Music
    readonly property alias icon: icon
    // How far the glow reaches beyond the square.
    readonly property real glowReach: glow.margin

    function snow(opacity: real): color {
        return Qt.rgba(Colors.Snow.r, Colors.Snow.g, Colors.Snow.b, opacity)
    }

    implicitWidth: iconWidth + 2 * padding
    implicitHeight: icon.iconHeight + 2 * padding

    SoftShadow {
        id: glow
        anchors.fill: parent
        anchors.margins: -margin
        cornerRadius: root.cornerRadius
        blurRadius: 10
        // A fixed colour keeps the blurred image; selection only shows it.
        color: root.snow(0.1)
        visible: root.isSelected
    }

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.isMusic ? (root.isSelected ? Colors.Ocean : Colors.DeepOcean)
                            : (root.isSelected ? Colors.BlueGrass : Colors.Sodalite)
    }

    SoundIconView {
        id: icon
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        sound: root.sound
        iconWidth: root.iconWidth
        color: Colors.Snow
        shadowRadius: 2
        shadowColor: root.isSelected ? root.snow(0.3) : "transparent"
    }
}
