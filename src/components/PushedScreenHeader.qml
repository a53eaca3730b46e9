import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components

// The top of a screen pushed from the profile: the back button 20 from the
// top, then the title 30 below it. A screen whose title is more than a text
// (a switch beside it) leaves `title` empty and puts its own title row 30
// below the header.
ColumnLayout {
    id: root

    property string title

    signal back()

    Layout.topMargin: 20
    Layout.fillWidth: true
    spacing: 30

    BackButton {
        Layout.fillWidth: true
        onTapped: root.back()
    }

    StaticText {
        Layout.fillWidth: true
        visible: root.title !== ""
        text: root.title
        color: Colors.Snow
        font: TextStyle.title
    }
}
