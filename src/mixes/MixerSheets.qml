import QtQuick
import Lunavendrel.Engine
import Lunavendrel.Mixes
import Lunavendrel.Timers

// The views of other screens that the mixer shows: the audio-output button,
// and the sheets it opens over itself (naming the current mix, deleting the
// saved mix it came from, and the timer list). Each view is built afresh
// at each opening and closes its sheet through its `dismiss` signal; the
// `isShowing…` flags are true while a sheet shows, however it then closes.
Item {
    id: root

    readonly property bool isShowingMixName: mixNameSheet.visible
    readonly property bool isShowingMixDeletion: mixDeletionSheet.visible
    readonly property bool isShowingTimerSelection: timerSelectionSheet.visible

    // The views that plug in here, one line each. The deletion sheet keeps
    // the mix it opened with: deleting it unlinks the selection while the
    // sheet is still closing.
    readonly property Component airPlayView: Component { AirPlayView { Accessible.name: qsTr("AirPlay") } }
    Component { id: mixName; MixName {} }
    Component {
        id: mixDeletion
        MixDeletion { Component.onCompleted: mix = EngineEnvironment.mixerEngine.selectedMix }
    }
    Component { id: timerSelection; TimerSelection {} }

    function showMixName() { mixNameSheet.open() }
    function showMixDeletion() { mixDeletionSheet.open() }
    function showTimerSelection() { timerSelectionSheet.open() }

    MixSheet {
        id: mixNameSheet
        objectName: "mixNameSheet"
        adaptSheetHeight: true
        view: mixName
    }

    MixSheet {
        id: mixDeletionSheet
        objectName: "mixDeletionSheet"
        adaptSheetHeight: true
        view: mixDeletion
    }

    MixSheet {
        id: timerSelectionSheet
        objectName: "timerSelectionSheet"
        mediumDetent: true
        view: timerSelection
    }
}
