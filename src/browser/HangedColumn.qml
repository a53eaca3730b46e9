import QtQuick
import Lunavendrel.Components
import Lunavendrel.Browser

// One column of the hanged layout: its tiles, 40 apart, `tilesTop` below its
// top, in front of their string, which is shifted up by `stringShift`. Given
// other sounds, the column keeps its tiles and shows the sounds in them.
Item {
    id: column

    // The sounds top first, as the model's list of them.
    required property var columnSounds
    required property real tilesTop
    required property real stringShift

    // A tile's width (HangedSoundBox) from the start: built in slices, a
    // column's tiles come after it, and columns of no width would have the
    // strip build every column at once.
    width: 110
    height: tiles.y + tiles.implicitHeight

    // The string runs from one tile height above the first tile down to where
    // the last tile begins.
    Rectangle {
        anchors.horizontalCenter: tiles.horizontalCenter
        y: tiles.y - column.stringShift
        width: 1
        height: tiles.implicitHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Colors.Void.r, Colors.Void.g, Colors.Void.b, 0) }
            GradientStop {
                position: 1 / 3
                color: Qt.rgba(Colors.BlueGrass.r, Colors.BlueGrass.g, Colors.BlueGrass.b, 0.3)
            }
            GradientStop { position: 2 / 3; color: Colors.Tardis }
            GradientStop { position: 1; color: Colors.Tardis }
        }
    }

    Column {
        id: tiles
        y: column.tilesTop
        spacing: 40

        Repeater {
            model: HangedColumnModel {
                sounds: column.columnSounds
            }

            // A tile's sound comes from the model's "sound" role; an empty
            // place is kept, unseen, for a sound to come.
            HangedSoundBox {
                id: tile
                anchors.horizontalCenter: parent.horizontalCenter
                visible: tile.sound !== null
            }
        }
    }
}
