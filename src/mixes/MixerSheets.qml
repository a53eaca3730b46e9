import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Mixes
import Lunavendrel.Store
import Lunavendrel.Timers

// The views of other screens that the mixer shows: the audio-output button,
// and the sheets it opens over itself (naming the current mix, deleting the
// saved mix it came from, and the timer list). Each view is built afresh
// at each opening and closes its sheet through its `dismiss` signal; the
// `isShowing…` flags are true while a sheet shows, however it then closes.
Item {
    id: root

    required property ObjectContext managedObjectContext
    required property MixerEngine mixerEngine

    readonly property bool isShowingMixName: mixNameSheet.visible
    readonly property bool isShowingMixDeletion: mixDeletionSheet.visible
    readonly property bool isShowingTimerSelection: timerSelectionSheet.visible

    // The views that plug in here, one line each. The linter of Qt 6.4 does
    // not see the file's ids inside a component; they resolve at run time.
    // The deletion sheet keeps the mix it opened with: deleting it unlinks
    // the selection while the sheet is still closing.
    // qmllint disable unqualified
    readonly property Component airPlayView: Component { AirPlayView { mixerEngine: root.mixerEngine; Accessible.name: qsTr("AirPlay") } }
    Component { id: mixName; MixName { managedObjectContext: root.managedObjectContext; mixerEngine: root.mixerEngine } }
    Component { id: mixDeletion; MixDeletion { managedObjectContext: root.managedObjectContext; mixerEngine: root.mixerEngine; Component.onCompleted: mix = root.mixerEngine.selectedMix } }
    Component { id: timerSelection; TimerSelection { managedObjectContext: root.managedObjectContext; mixerEngine: root.mixerEngine } }
    // qmllint enable unqualified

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
