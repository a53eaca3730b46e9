import QtQuick
import Lunavendrel.Components
import QtQuick.Layouts

// A full-width coloured block with a centred caption. Tapping it runs
// `action`; it does not close the alert that holds it.
Tappable {
    id: root

    property string text
    property color backgroundColor: Colors.Mushroom
    property color foregroundColor: Colors.Snow
    property real verticalPadding: Device.isLargeScreen ? 22 : 20
    property var action: function () {}

    // Buttons of a row share it equally, whatever their captions.
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    implicitWidth: caption.implicitWidth
    implicitHeight: caption.implicitHeight + 2 * verticalPadding

    Rectangle {
        anchors.fill: parent
        radius: Device.isLargeScreen ? 10 : 8
        color: root.backgroundColor
    }

    StaticText {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.text
        color: root.foregroundColor
        font: TextStyle.button
    }

    radius: Device.isLargeScreen ? 10 : 8
    Accessible.name: root.text
    onTapped: root.action.call(root)

    opacity: root.pressed ? 0.6 : 1
}
