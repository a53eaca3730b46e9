import QtQuick
import Lunavendrel.Browser

// The favourite view of a tile, over its icon block: the rising hearts just
// after the sound was marked, else the small heart of a favourite, else
// nothing.
Item {
    id: root

    required property SoundTileBehavior behavior

    Loader {
        anchors.fill: parent
        active: root.behavior.isShowingFavoritedAnimation
        sourceComponent: FavoritedAnimation {
            objectName: "favoritedAnimation"
            // Leaving the screen ends the animation for good; the tile shows
            // the small heart when it next comes into view.
            Component.onDestruction: root.behavior.isShowingFavoritedAnimation = false
        }
    }

    FavoritedIndication {
        objectName: "favoritedIndication"
        anchors.fill: parent
        visible: !root.behavior.isShowingFavoritedAnimation && root.behavior.isShowingFavoritedIndication
    }
}
