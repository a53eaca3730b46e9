import QtQuick
import Lunavendrel.Components
import Lunavendrel.Browser

// The warning that the mix holds as many sounds of `soundType` as may play at
// once. "Got It!" and the close button both emit `dismiss`.
AlertView {
    id: root

    property string soundType: "sound"

    title: qsTr("Maximum Sounds Selected")
    text: SoundsRules.maximumSoundsSelectedText(root.soundType)
    leftButton: AlertViewButton {
        text: qsTr("Got It!")
        backgroundColor: Colors.Mushroom
        foregroundColor: Colors.Snow
        verticalPadding: Device.isLargeScreen ? 22 : 20
        action: function () { root.dismiss() }
    }
}
