import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Mixes

// Asks before a saved mix is deleted. Deleting never stops the sound: the
// selection plays on, unlinked when it came from this mix.
SheetFrame {
    id: root

    property Mix mix: null

    // The views that show the selection as saved turn to unsaved in an
    // animated change.
    function deleteMix() {
        AnimatedChange.run(400, () => sheetState.deleteMix())
        root.dismiss()
    }

    MixSheetState {
        id: sheetState
        mix: root.mix
    }

    title: {
        root.mix?.name
        return qsTr("Are you sure you want to delete %1?").arg(MixRules.shownName(root.mix))
    }
    titleFont: Qt.font({ pixelSize: 20, weight: Font.DemiBold })
    backgroundColor: Colors.Sodalite
    bottomPadding: 30

    Tappable {
        id: deleteButton
        objectName: "deleteButton"
        Layout.topMargin: 30
        Layout.fillWidth: true
        implicitHeight: deleteLabel.implicitHeight + 2 * (Device.isLargeScreen ? 22 : 20)
        radius: Device.isLargeScreen ? 12 : 10
        Accessible.name: qsTr("Delete Mix")
        onTapped: root.deleteMix()

        Rectangle {
            anchors.fill: parent
            radius: deleteButton.radius
            color: Colors.Gem
        }

        Text {
            id: deleteLabel
            anchors.centerIn: parent
            text: qsTr("Delete Mix")
            color: Colors.Snow
            font: TextStyle.button
        }
    }
}
