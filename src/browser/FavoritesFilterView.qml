import QtQuick
import Lunavendrel.Components

// The favourites chip: "My" and a heart, on Mushroom while the selected
// filter is favourites mode. A tap emits `tapped`.
Item {
    id: root

    required property string selectedFilter

    signal tapped()

    readonly property bool isHighlighted: selectedFilter.toLowerCase() === "favorite"

    implicitWidth: content.implicitWidth + 24
    implicitHeight: content.implicitHeight + 2 * (Device.isLargeScreen ? 10 : 8)

    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.isHighlighted ? Colors.Mushroom : Colors.Sodalite
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("My")
            textFormat: Text.PlainText
            color: Colors.Snow
            font.pixelSize: Device.isLargeScreen ? 15 : 14
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: Device.isLargeScreen ? 15 : 14
            height: width
            sourceSize.width: 2 * width
            sourceSize.height: 2 * height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/Lunavendrel/Components/images/favorite.heart.fill.svg"
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
