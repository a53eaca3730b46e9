import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes
import Lunavendrel.Store

// The Mixes tab, with one of the mix sheets over it when `sheet` names one.
Window {
    id: window

    required property ObjectContext managedObjectContext
    required property MixerEngine mixerEngine
    required property TabBarController tabBarController
    property string sheet: ""
    property Mix sheetMix: null

    width: Device.screenWidth
    height: Device.screenHeight
    visible: true
    color: Colors.Void

    Mixes {
        anchors.fill: parent
        managedObjectContext: window.managedObjectContext
        mixerEngine: window.mixerEngine
        tabBarController: window.tabBarController
    }

    Component { id: mixOptions; MixOptions { managedObjectContext: window.managedObjectContext; mixerEngine: window.mixerEngine; mix: window.sheetMix } }
    Component { id: mixName; MixName { managedObjectContext: window.managedObjectContext; mixerEngine: window.mixerEngine; mix: window.sheetMix } }
    Component { id: mixDeletion; MixDeletion { managedObjectContext: window.managedObjectContext; mixerEngine: window.mixerEngine; mix: window.sheetMix } }

    MixSheet {
        id: mixSheet
        adaptSheetHeight: true
        view: window.sheet === "MixOptions" ? mixOptions : window.sheet === "MixName" ? mixName : mixDeletion
    }

    onSheetChanged: {
        mixSheet.close()
        if (window.sheet !== "")
            mixSheet.open()
    }
}
