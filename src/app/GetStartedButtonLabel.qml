import QtQuick
import Lunavendrel.Components

// The last onboarding page's button label: "Get Started" across the full width.
Rectangle {
    readonly property real verticalPadding: Device.isLargeScreen ? 22 : 20

    implicitWidth: caption.implicitWidth
    implicitHeight: caption.implicitHeight + 2 * verticalPadding
    radius: Device.isLargeScreen ? 10 : 8
    color: Colors.Mushroom

    StaticText {
        id: caption
        anchors.centerIn: parent
        text: qsTr("Get Started")
        color: Colors.Snow
        font: TextStyle.button
    }
}
