import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components

// The content of a warning or confirmation sheet: a close button, a title, an
// explanation and up to two buttons side by side. It draws no background: the
// sheet's shows through. The close button emits `dismiss`; the buttons only
// run their own actions.
SheetFrame {
    id: root

    property string text
    property AlertViewButton leftButton: null
    property AlertViewButton rightButton: null

    StaticText {
        Layout.topMargin: 10
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.text
        color: Colors.Snow
        font: TextStyle.message
    }

    RowLayout {
        Layout.topMargin: 40
        Layout.bottomMargin: 40
        Layout.fillWidth: true
        spacing: 20
        children: {
            const buttons = []
            for (const button of [root.leftButton, root.rightButton]) {
                if (button)
                    buttons.push(button)
            }
            return buttons
        }
    }
}
