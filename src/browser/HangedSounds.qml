import QtQuick
import Lunavendrel.Engine
import Lunavendrel.Store
import Lunavendrel.Library
import Lunavendrel.Components
import Lunavendrel.Browser

// The hanged layout: the filtered sounds, newest first, as tiles hanging in
// columns from thin strings, in a strip that scrolls sideways. Columns are
// built as they scroll into view. A filter change brings the first column
// back; scrolling takes the focus from the search field.
Item {
    id: root

    required property MixerEngine mixerEngine
    required property FetchedResultsModel sounds
    // The first sound by name, measured once for the strings' shift.
    required property Sound firstSound

    property real soundBoxHeight: 0

    readonly property alias model: columns
    readonly property alias strip: strip

    HangedSoundsModel {
        id: columns
        sounds: root.sounds
        selectedFilter: root.mixerEngine.selectedFilter
        searchText: root.mixerEngine.searchText
    }

    // One inert tile behind the layout, there only to be measured.
    Loader {
        id: measuringTile
        anchors.centerIn: parent
        active: root.soundBoxHeight === 0 && root.firstSound !== null
        visible: false
        enabled: false
        sourceComponent: HangedSoundBox {
            sound: root.firstSound
            mixerEngine: root.mixerEngine
            onImplicitHeightChanged: root.measure(implicitHeight)
            Component.onCompleted: root.measure(implicitHeight)
        }
    }

    function measure(height) {
        if (height > 0)
            root.soundBoxHeight = height
    }

    ListView {
        id: strip
        objectName: "strip"
        anchors.fill: parent
        anchors.topMargin: 20
        orientation: ListView.Horizontal
        leftMargin: 20
        rightMargin: 20
        spacing: columns.columnSpacing
        boundsBehavior: Flickable.StopAtBounds
        model: columns
        onMovementStarted: strip.forceActiveFocus()

        delegate: Item {
            id: columnItem

            required property int index
            required property var columnSounds

            width: tiles.implicitWidth
            height: tiles.y + tiles.implicitHeight

            // The string runs from one tile height above the first tile down
            // to where the last tile begins.
            Rectangle {
                anchors.horizontalCenter: tiles.horizontalCenter
                y: tiles.y - root.soundBoxHeight
                width: 1
                height: tiles.implicitHeight
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(Colors.Void.r, Colors.Void.g, Colors.Void.b, 0) }
                    GradientStop { position: 1 / 3; color: Qt.rgba(Colors.BlueGrass.r, Colors.BlueGrass.g, Colors.BlueGrass.b, 0.3) }
                    GradientStop { position: 2 / 3; color: Colors.Tardis }
                    GradientStop { position: 1; color: Colors.Tardis }
                }
            }

            Column {
                id: tiles
                y: columns.columnTopPadding(columnItem.index)
                spacing: 40

                Repeater {
                    model: columnItem.columnSounds

                    HangedSoundBox {
                        required property QtObject modelData
                        anchors.horizontalCenter: parent.horizontalCenter
                        sound: modelData
                        mixerEngine: root.mixerEngine
                    }
                }
            }
        }

        NumberAnimation {
            id: scrollBack
            target: strip
            property: "contentX"
            duration: 350
            easing.type: Easing.InOutQuad
        }
    }

    Connections {
        target: root.mixerEngine
        function onSelectedFilterChanged() {
            scrollBack.to = strip.originX - strip.leftMargin
            scrollBack.restart()
        }
    }

    FavoriteEmptyState {
        anchors.centerIn: strip
        anchors.verticalCenterOffset: -50
        visible: columns.showsFavoritesHint
    }
}
