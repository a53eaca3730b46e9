import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Store
import Lunavendrel.Timers

// One sheet at a time over the screen, `page` choosing which.
Window {
    id: window

    property string page: "list"

    width: Device.screenWidth
    height: Device.screenHeight
    visible: true
    color: Colors.Void

    Loader {
        anchors.fill: parent
        sourceComponent: window.page === "list" ? list : window.page === "creation" ? creation : fade
    }

    Component {
        id: list
        Item {
            // The list sits at the medium detent, over the screen behind it.
            TimerSelection {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height / 2
            }
        }
    }

    Component {
        id: creation
        TimerCreation {}
    }

    Component {
        id: fade
        FadeOutSelection { creationState: TimerCreationState {} }
    }
}
