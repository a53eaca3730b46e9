import QtQuick
import Lunavendrel.Components

// One filter chip: its text on Mushroom while the selected filter is that
// text in any case, on Sodalite otherwise. A tap emits `tapped`.
Item {
    id: root

    required property string selectedFilter
    required property string text

    signal tapped()

    readonly property bool isHighlighted: selectedFilter.toLowerCase() === text.toLowerCase()

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 2 * (Device.isLargeScreen ? 10 : 8)

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.isHighlighted ? Colors.Mushroom : Colors.Sodalite
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: Colors.Snow
        font.pixelSize: Device.isLargeScreen ? 15 : 14
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
