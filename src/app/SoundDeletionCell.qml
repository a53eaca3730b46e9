import QtQuick
import QtQuick.Layouts
import Lunavendrel.Browser
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.App

// One downloaded sound: its icon, its name capitalised word by word, its file
// size, and a trash picture. The whole rectangle takes the tap; what a tap
// does is the screen's.
Tappable {
    id: root

    required property Sound sound
    // Set as the cell is added to the list.
    property ManageStorageState storage: null
    readonly property string title: CatalogueTextRules.capitalized(root.sound.safeName)

    implicitHeight: row.implicitHeight

    Accessible.name: root.title

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 15

        Rectangle {
            readonly property real inset: Device.isLargeScreen ? 15 : 13
            implicitWidth: icon.implicitWidth + 2 * inset
            implicitHeight: icon.implicitHeight + 2 * inset
            radius: Device.isLargeScreen ? 10 : 8
            color: root.sound.soundType === SoundType.Music ? Colors.DeepOcean : Colors.Sodalite

            SoundIconView {
                id: icon
                anchors.centerIn: parent
                sound: root.sound
                iconWidth: Device.isLargeScreen ? 26 : 24
                color: Colors.Snow
                shadowRadius: 0
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            StaticText {
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: root.title
                color: Colors.Snow
                font: TextStyle.footnote
            }
            StaticText {
                objectName: "size"
                Layout.fillWidth: true
                text: root.storage ? Device.formatByteCount(root.storage.audioFileSizeForQml(root.sound)) : ""
                color: Colors.Rock
                font: TextStyle.caption
            }
        }

        AssetImage {
            Layout.preferredWidth: Device.isLargeScreen ? 20 : 18
            Layout.preferredHeight: Layout.preferredWidth
            name: "trash"
            color: Colors.Snow
        }
    }
}
