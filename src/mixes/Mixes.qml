import QtQuick
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Mixes
import Lunavendrel.Store

// The Mixes tab: every saved mix as a card in a two-column grid, in the
// locale's order of their names, following the store; the empty state while
// there is none.
Item {
    id: root

    // Half the screen's width minus 30, centred in each column.
    readonly property real coverSide: Device.screenWidth / 2 - 30

    FetchedResultsModel {
        id: mixes
        objectName: "mixes"
        context: StoreEnvironment.managedObjectContext
        entityName: "Mix"
        sortDescriptors: [{ "key": "name", "comparison": "localizedStandard" }]
    }

    // One fetch of the sounds for every card, made once a card needs it: the
    // whole catalogue, sorted, costs its size, and a screen without a card
    // has nothing to look up.
    Loader {
        id: sounds
        active: mixes.count > 0
        sourceComponent: FetchedResultsModel {
            context: StoreEnvironment.managedObjectContext
            entityName: "Sound"
            sortDescriptors: [{ "key": "name", "comparison": "localizedStandard" }]
        }
    }

    readonly property MixesState soundLookup: MixesState {
        sounds: sounds.item as FetchedResultsModel
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.Void
    }

    GridView {
        id: grid
        objectName: "mixesGrid"
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        topMargin: 40
        // The last card, with the 20 of its cell below, ends 40 above the bars
        // over the screen's bottom: the tab bar with its home-indicator inset,
        // and the mixer bar while a sound is selected.
        bottomMargin: 20 + ScrollIntoView.obscuredBottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: Math.floor(width / 2)
        // A card and the 20 points between rows.
        cellHeight: root.coverSide + 10 + 5 + (Device.isLargeScreen ? 22 : 20) + 5 + (Device.isLargeScreen ? 20 : 18)
                    + 20
        model: mixes
        delegate: Item {
            id: cell
            required property Mix object
            // The screen whose grid this cell belongs to.
            readonly property Mixes screen: GridView.view.parent as Mixes
            width: (GridView.view as GridView).cellWidth
            height: (GridView.view as GridView).cellHeight

            MixCard {
                width: cell.width
                coverSide: cell.screen.coverSide
                soundLookup: cell.screen.soundLookup
                mix: cell.object
            }
        }
    }

    NoMixes {
        objectName: "noMixes"
        anchors.fill: parent
        visible: mixes.count === 0
    }
}
