import QtQuick
import Lunavendrel.Components

// A section header of the listed layout: the category capitalised, on
// Sodalite across the whole width.
Rectangle {
    id: root

    required property string category
    readonly property alias shownText: label.text

    implicitHeight: label.implicitHeight + 20
    color: Colors.Sodalite

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: CatalogueTextRules.capitalized(root.category)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Colors.Snow
        font: TextStyle.category
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
