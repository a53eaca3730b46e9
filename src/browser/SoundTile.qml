import QtQuick
import Lunavendrel.Library
import Lunavendrel.Settings
import Lunavendrel.Browser

// What the hanged tile and the listed row share: the tap and the 0.5-second
// long press (also the context-menu key), no gestures while the sound's audio
// downloads, the appear handler, the newness rule and the tile's state
// (SoundTileState). For a screen reader the tile is a button named by the
// shown name, selected while its sound is in the mix, described as a
// favourite while it is one, and its long press is its toggle action.
Tappable {
    id: root

    required property Sound sound

    readonly property SoundTileState tileState: SoundTileState {
        sound: root.sound
        // A reused delegate shows another sound: it comes into view anew.
        onSoundChanged: if (root.isComplete) root.appear()
    }
    readonly property bool isSelected: root.tileState.isSelected
    readonly property bool isDownloading: root.tileState.isDownloading
    readonly property bool isNew: root.sound !== null
        && root.tileState.isRecentlyAdded(root.sound.creationDateInSeconds, UserDefaults.lastSoundsUpdateDate.value)

    // Before the shared appear handler: the hanged tile sets its swing here.
    signal appearing()

    enabled: !isDownloading

    hasLongPress: true
    Accessible.name: root.tileState.shownName
    Accessible.selectable: true
    Accessible.selected: isSelected
    Accessible.description: root.sound && root.sound.isFavorite ? qsTr("Favorite") : ""
    Accessible.onToggleAction: if (root.enabled) root.longPressed()
    onTapped: root.tileState.handleTap()
    onLongPressed: root.tileState.handleLongPress()

    property bool isComplete: false

    function appear() {
        root.appearing()
        root.tileState.handleAppear()
    }

    Component.onCompleted: {
        root.isComplete = true
        root.appear()
    }
}
