import QtQuick
import Lunavendrel.Components
import Lunavendrel.Browser

// The row of one sound in the listed layout: the icon block, the name over
// the category it is listed under, and the badge that shows whether the
// sound is in the mix (covered by the download ring while its audio
// downloads). The whole row takes touches.
SoundTile {
    id: root

    required property string category

    readonly property alias iconBlock: block

    implicitHeight: Math.max(block.height, texts.implicitHeight, badge.height)

    SoundIconBlock {
        id: block
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth
        height: implicitHeight
        sound: root.sound
        isSelected: root.isSelected

        FavoriteOverlay {
            anchors.fill: parent
            tileState: root.tileState
        }
    }

    Item {
        anchors.left: block.right
        anchors.leftMargin: 15
        anchors.right: badge.left
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        height: texts.implicitHeight

        Column {
            id: texts
            width: parent.width
            spacing: 3

            StaticText {
                objectName: "name"
                width: parent.width
                text: root.tileState.shownName
                color: Colors.Snow
                font: TextStyle.footnote
                wrapMode: Text.Wrap
                // With the category, what fits beside the icon block.
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            StaticText {
                width: parent.width
                text: CatalogueTextRules.capitalized(root.category)
                color: Colors.Rock
                font: TextStyle.caption
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        // Built for a new sound only.
        Loader {
            active: root.isNew
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: FireflyAnimation {
                objectName: "sparkle"
            }
        }
    }

    SoundSelectionStateView {
        id: badge
        objectName: "selectionBadge"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        isSelected: root.isSelected

        Rectangle {
            anchors.fill: parent
            visible: root.isDownloading
            color: Colors.Void

            SoundAudioDownloadProgressView {
                objectName: "downloadRing"
                anchors.centerIn: parent
                width: 32
                height: 32
                progress: root.tileState.audioDownloadProgress
                onProgressWriteRequested: value => root.tileState.audioDownloadProgress = value
            }
        }
    }
}
