import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components

// The frame of a system dialog over the window: a dimmed backdrop, a rounded
// card centred on the window with the title on top, the dialog's content
// below it (its children), and a row of `DialogChoice`s under a rule
// (`choices`). It is modal for the keyboard as for the pointer: while it
// shows, the keys go to its controls only, its preferred choice has the focus
// first and Tab goes round its own controls. It closes only through its
// choices: Escape (EscapeKey) answers as its dismissing choice does; then the
// focus goes back to where it was (FocusReturn). Drawn over every sheet, as
// the system's dialogs are.
Popup {
    id: dialog

    required property string title
    // Room kept at the two sides together, and the widest the card gets.
    property real sideRoom: 80
    property real maximumWidth: 300
    default property alias content: body.data
    property alias choices: choiceRow.data
    readonly property bool closesOnEscape: true

    function escapePressed() {
        for (let index = 0; index < choiceRow.children.length; ++index) {
            const choice = choiceRow.children[index] as DialogChoice
            if (choice && choice.isDismissing) {
                choice.chosen()
                return
            }
        }
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - sideRoom : maximumWidth, maximumWidth)
    padding: 0
    dim: true
    focus: true
    z: 1
    closePolicy: Popup.NoAutoClose

    // The same dimming while another popup over it takes the modality.
    Overlay.modal: dimming
    Overlay.modeless: dimming
    Component {
        id: dimming
        Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }
    }

    background: Rectangle {
        radius: 14
        color: Colors.Tardis
    }

    PopupModality {
        popup: dialog
    }
    FocusReturn {
        id: focusReturn
        within: dialog.parent
    }
    onAboutToShow: focusReturn.remember()
    onClosed: focusReturn.restore()
    PopupName {
        popup: dialog
        value: dialog.title
    }

    // Not the contentItem: a deferred property takes no ids.
    contentData: ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.title
            color: Colors.Snow
            font.pixelSize: 17
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 0
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Colors.Sodalite }

        RowLayout {
            id: choiceRow
            Layout.fillWidth: true
            spacing: 0
        }
    }
}
