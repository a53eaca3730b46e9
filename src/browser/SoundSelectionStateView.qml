import QtQuick
import Lunavendrel.Components

// The listed row's badge: a check mark on a filled circle for a sound in the
// mix, a plus in an outlined circle otherwise.
Item {
    id: root

    required property bool isSelected

    width: 24
    height: 24

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.isSelected ? Colors.Snow : "transparent"
        border.width: 1.5
        border.color: root.isSelected ? Colors.Snow : Colors.Rock
    }

    AssetImage {
        anchors.centerIn: parent
        width: root.isSelected ? 14 : 18
        height: width
        name: root.isSelected ? "checkmark" : "plus.small"
        color: root.isSelected ? Colors.Void : Colors.Rock
    }
}
