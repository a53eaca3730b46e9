import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes
import Lunavendrel.Store

// The Mixes tab, with one of the mix sheets over it when `sheet` names one.
Window {
    id: window

    property string sheet: ""
    property Mix sheetMix: null

    width: Device.screenWidth
    height: Device.screenHeight
    visible: true
    color: Colors.Void

    Mixes {
        anchors.fill: parent
    }

    Component { id: mixOptions; MixOptions {} }
    Component { id: mixName; MixName {} }
    Component { id: mixDeletion; MixDeletion {} }

    MixSheet {
        id: mixSheet
        adaptSheetHeight: true
        view: window.sheet === "MixOptions" ? mixOptions : window.sheet === "MixName" ? mixName : mixDeletion
        mix: window.sheetMix
    }

    onSheetChanged: {
        mixSheet.close()
        if (window.sheet !== "")
            mixSheet.open()
    }
}
