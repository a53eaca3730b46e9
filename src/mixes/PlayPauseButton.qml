import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Mixes

// The mixer's round play/pause button: "pause" while the mix plays, "play"
// while it is paused, in Void on a Snow disc. A tap gives the light haptic and
// flips the playing state.
Tappable {
    id: root

    implicitWidth: Device.isLargeScreen ? 55 : 50
    implicitHeight: implicitWidth
    radius: width / 2
    Accessible.name: EngineEnvironment.mixerEngine.isPlaying ? qsTr("Pause") : qsTr("Play")
    onTapped: root.togglePlayback()

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Colors.Snow
    }

    function togglePlayback() {
        HapticFeedback.lightImpact()
        EngineEnvironment.mixerEngine.isPlaying = !EngineEnvironment.mixerEngine.isPlaying
    }

    AssetImage {
        objectName: "icon"
        anchors.centerIn: parent
        width: Device.isLargeScreen ? 22 : 20
        height: width
        name: EngineEnvironment.mixerEngine.isPlaying ? "pause" : "play"
        color: Colors.Void
    }
}
