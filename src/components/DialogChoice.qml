import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components

// One answer in the bottom row of a DialogFrame; the choices of a row share
// its width equally. The preferred one is bold and has the keyboard focus as
// the dialog opens; the dismissing one is what Escape chooses.
Tappable {
    id: choice

    required property string text
    property bool isPreferred: false
    property bool isDismissing: false

    signal chosen()

    Layout.fillWidth: true
    Layout.preferredWidth: 0
    implicitHeight: 44
    // The answers fill the card's bottom edge: the ring stays inside it,
    // round with the card's corners.
    radius: 14
    focusRingInside: true
    Accessible.name: text
    focus: isPreferred
    onTapped: chosen()

    Text {
        anchors.centerIn: parent
        text: choice.text
        color: Colors.Mushroom
        font.pixelSize: 17
        font.weight: choice.isPreferred ? Font.DemiBold : Font.Normal
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.Snow
        opacity: choice.pressed ? 0.08 : 0
    }
}
