import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Mixes

// Names a mix: without a mix "Save" stores the current selection as a new
// mix, with one it renames that mix. The field keeps the focus while the
// sheet is open and holds at most 16 characters.
SheetFrame {
    id: root

    property Mix mix: null

    property alias mixName: field.text
    readonly property bool isKeyboardShown: field.activeFocus
    readonly property TextField field: field

    function save() {
        if (root.mix)
            root.renameMix()
        else
            root.createMix()
    }

    function renameMix() {
        sheetState.renameMix(root.mixName)
        root.dismiss()
    }

    function createMix() {
        sheetState.createMix(root.mixName)
        root.dismiss()
    }

    function prepareField() {
        field.forceActiveFocus()
        root.showMixName()
    }

    function showMixName() {
        if (root.mix)
            root.mixName = MixRules.shownName(root.mix)
    }

    // The field takes the focus back from a click anywhere else, so the typing
    // goes on; Tab and the other keys that move the focus still reach the
    // sheet's buttons.
    function keepFocus() {
        if (!field.activeFocus && !InputModality.isKeyboard)
            field.forceActiveFocus()
    }

    title: qsTr("Name your mix")
    titleFont: TextStyle.secondary
    titleColor: Colors.Rock
    titleTopMargin: 0
    closeButtonAlignment: Qt.AlignRight
    backgroundColor: Colors.Sodalite
    // The room below Save stays when the field lets the focus go (Tab to
    // Save): no on-screen keyboard comes and goes on the desktop, and the
    // window's edge would cut the button and its focus ring.
    bottomPadding: 25

    MixSheetState {
        id: sheetState
        mix: root.mix
    }

    Component.onCompleted: root.prepareField()
    // A sheet hands its mix over once the view is made.
    onMixChanged: root.showMixName()

    TextField {
        id: field
        objectName: "nameField"
        Layout.topMargin: 20
        Layout.fillWidth: true
        text: qsTr("My New Mix")
        onActiveFocusChanged: root.keepFocus()
        horizontalAlignment: TextInput.AlignHCenter
        color: Colors.Snow
        font: TextStyle.sheetTitle
        background: null
        placeholderText: ""
        Accessible.name: qsTr("Name your mix")
    }

    LimitLength {
        target: field
        limit: 16
    }

    Separator {
        Layout.topMargin: 20
        color: Colors.Tardis
        rounded: true
    }

    Tappable {
        objectName: "saveButton"
        Layout.topMargin: 25
        Layout.fillWidth: true
        implicitHeight: saveLabel.implicitHeight + 2 * (Device.isLargeScreen ? 22 : 20)
        radius: 12
        Accessible.name: qsTr("Save")
        onTapped: root.save()

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Colors.Mushroom
        }

        Text {
            id: saveLabel
            anchors.centerIn: parent
            text: qsTr("Save")
            color: Colors.Snow
            font: TextStyle.button
        }
    }
}
