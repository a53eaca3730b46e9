import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// The audio-output button: "airplay.tv" in Snow while the mix plays on the
// system's default output, in Mushroom while it plays elsewhere. A tap lists
// the system's outputs by their descriptions; choosing one moves the playing
// mix there. The presenter sets its size.
Tappable {
    id: root

    implicitWidth: 24
    implicitHeight: 24
    Accessible.name: qsTr("Audio Output")
    onTapped: outputsMenu.open()

    AudioRoutePickerState {
        id: routeState
    }

    AssetImage {
        objectName: "icon"
        anchors.fill: parent
        name: "airplay.tv"
        color: routeState.isSystemDefault ? Colors.Snow : Colors.Mushroom
    }

    AudioOutputMenu {
        id: outputsMenu
        objectName: "outputsMenu"
        y: root.height
        routeState: routeState
    }
}
