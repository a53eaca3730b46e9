import QtQuick
import Lunavendrel.Components

// One filter chip: its text on Mushroom while it is the selected filter, on
// Sodalite otherwise. A text chip is selected while the selected filter is
// its text in any case; the favourites chip ("My" and a heart, `isFavorites`)
// while favourites mode is. A tap emits `tapped`. A screen reader hears which
// chip is selected.
Tappable {
    id: root

    required property string selectedFilter
    property string text
    property bool isFavorites: false

    readonly property bool isHighlighted: selectedFilter.toLowerCase() === (isFavorites ? "favorite" : text.toLowerCase())

    implicitWidth: content.implicitWidth + 24
    implicitHeight: content.implicitHeight + 2 * (Device.isLargeScreen ? 10 : 8)

    Accessible.name: label.text
    Accessible.selectable: true
    Accessible.selected: root.isHighlighted

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.isHighlighted ? Colors.Mushroom : Colors.Sodalite
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.isFavorites ? qsTr("My") : root.text
            textFormat: Text.PlainText
            color: Colors.Snow
            font: TextStyle.footnote
        }

        Image {
            visible: root.isFavorites
            anchors.verticalCenter: parent.verticalCenter
            width: Device.isLargeScreen ? 15 : 14
            height: width
            sourceSize.width: 2 * width
            sourceSize.height: 2 * height
            fillMode: Image.PreserveAspectFit
            source: visible ? "qrc:/Lunavendrel/Components/images/favorite.heart.fill.svg" : ""
        }
    }
}
