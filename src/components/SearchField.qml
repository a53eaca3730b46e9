import QtQuick
import Lunavendrel.Components

// The rounded search box: a magnifier, the placeholder `emptyStateText` while
// the field is empty and unfocused, and a one-line field. `text` is the
// caller's search text: an object with a `value`, written as the user types.
// A screen reader meets one editable text, the field itself, named and
// described by the placeholder, with its text, caret and focus.
Item {
    id: root

    property var text
    property string emptyStateText
    readonly property bool isFocused: field.activeFocus

    function focusField() {
        field.forceActiveFocus()
    }

    readonly property real horizontalPadding: Device.isLargeScreen ? 20 : 15
    readonly property real verticalPadding: Device.isLargeScreen ? 20 : 18
    readonly property string currentText: root.text ? String(root.text.value) : ""

    implicitWidth: Device.screenWidth - 40
    // The line is as tall with the placeholder as without it: a hidden
    // placeholder still gives its height, so the box does not jump.
    implicitHeight: Math.max(icon.height, placeholder.implicitHeight) + 2 * verticalPadding

    Rectangle {
        anchors.fill: parent
        radius: Device.isLargeScreen ? 10 : 8
        color: Colors.Sodalite
    }

    Row {
        id: boxRow
        x: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        AssetImage {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: Device.isLargeScreen ? 17 : 16
            height: width
            name: "search"
            color: Colors.Snow
        }

        StaticText {
            id: placeholder
            objectName: "placeholder"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.isFocused && root.currentText.length === 0
            text: root.emptyStateText
            color: Colors.Snow
            font: field.font
            // The field's description says it.
            Accessible.ignored: true
        }
    }

    TextInput {
        id: field
        objectName: "field"
        anchors.fill: parent
        anchors.leftMargin: root.horizontalPadding + 31
        anchors.rightMargin: root.horizontalPadding
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        activeFocusOnTab: true
        selectByMouse: true
        color: Colors.Snow
        selectionColor: Colors.Mushroom
        font: TextStyle.footnote
        text: root.currentText
        onTextEdited: if (root.text) root.text.value = text
        Accessible.role: Accessible.EditableText
        Accessible.name: root.emptyStateText
        Accessible.description: root.emptyStateText
        Accessible.focusable: true
        Accessible.focused: activeFocus
    }
}
