import QtQuick
import Lunavendrel.Browser

// The favourite view of a tile, over its icon block: the rising hearts just
// after the sound was marked, else the small heart of a favourite, else
// nothing.
Item {
    id: root

    required property SoundTileState tileState

    Loader {
        anchors.fill: parent
        active: root.tileState.isShowingFavoritedAnimation
        // A tile that leaves the screen goes with its state, and a reused one
        // starts afresh: the animation never shows again once it has left.
        sourceComponent: FavoritedAnimation {
            objectName: "favoritedAnimation"
        }
    }

    // Built while it shows: a tile that is no favourite draws nothing here.
    Loader {
        anchors.fill: parent
        active: !root.tileState.isShowingFavoritedAnimation && root.tileState.isShowingFavoritedIndication
        sourceComponent: FavoritedIndication {
            objectName: "favoritedIndication"
        }
    }
}
