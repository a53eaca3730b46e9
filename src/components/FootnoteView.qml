import QtQuick
import Lunavendrel.Components

// A short explanation with a thin coloured bar at its left.
Item {
    id: root

    property string text
    property color textColor: Colors.Rock
    property color barColor: Colors.Mushroom

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight

    // The text is drawn 15 to the right of its laid-out place.
    StaticText {
        id: label
        x: 15
        width: parent.width - 20
        wrapMode: Text.Wrap
        text: root.text
        color: root.textColor
        font: TextStyle.footnote
    }

    Rectangle {
        width: 3
        height: parent.height
        radius: width / 2
        color: root.barColor
    }
}
