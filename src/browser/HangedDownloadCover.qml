import QtQuick
import Lunavendrel.Components
import Lunavendrel.Browser

// What covers a hanged tile's block while its sound's audio downloads: the
// block's square in its resting colour with the download ring in the middle.
Rectangle {
    id: cover

    required property HangedSoundBox tile

    radius: cover.tile.iconBlock.cornerRadius
    color: cover.tile.iconBlock.isMusic ? Colors.DeepOcean : Colors.Sodalite

    SoundAudioDownloadProgressView {
        objectName: "downloadRing"
        anchors.centerIn: parent
        width: Device.isLargeScreen ? 38 : 32
        height: width
        progress: cover.tile.tileState.audioDownloadProgress
        onProgressWriteRequested: value => cover.tile.tileState.audioDownloadProgress = value
    }
}
