import QtQuick
import QtQuick.Controls
import Lunavendrel.Components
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
        active: sheet.visible
        sourceComponent: TimerSelection {
            managedObjectContext: sheet.managedObjectContext
            mixerEngine: sheet.mixerEngine
            onDismiss: sheet.close()
        }
    }
}
