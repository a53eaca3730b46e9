import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers
import Lunavendrel.Engine
import Lunavendrel.Store

// The timer list as a sheet at the medium detent (half the window), for any
// screen that opens it:
//   TimerSelectionSheet { id: timers; managedObjectContext: ...; mixerEngine: ... }
//   ... timers.open()
// The list is made afresh at each opening (editing off, every switch off
// but the chosen timer's, when its stored isOn is on).
Sheet {
    id: sheet

    required property ObjectContext managedObjectContext
    required property MixerEngine mixerEngine

    height: parent ? parent.height / 2 : 0

    contentItem: Loader {
        onLoaded: (item as TimerSelection).dismiss.connect(sheet.close)
    }
    onAboutToShow: (contentItem as Loader).setSource("TimerSelection.qml", {
        managedObjectContext: sheet.managedObjectContext,
        mixerEngine: sheet.mixerEngine
    })
    onClosed: (contentItem as Loader).source = ""
}
