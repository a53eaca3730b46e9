import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Store
import Lunavendrel.Timers

// One sheet at a time over the screen, `page` choosing which.
Window {
    id: window

    required property ObjectContext managedObjectContext
    required property MixerEngine mixerEngine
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
                managedObjectContext: window.managedObjectContext
                mixerEngine: window.mixerEngine
            }
        }
    }

    Component {
        id: creation
        TimerCreation { managedObjectContext: window.managedObjectContext }
    }

    Component {
        id: fade
        FadeOutSelection { form: TimerCreationState {} }
    }
}
