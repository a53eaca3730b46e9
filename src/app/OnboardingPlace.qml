import QtQuick
import Lunavendrel.Settings

// Where the onboarding shows on the first launch until its screen plugs into
// RootView: it draws nothing and, as the onboarding does once it is on
// screen, records that the first launch has been seen.
Item {
    Accessible.role: Accessible.Pane
    Accessible.name: "Onboarding"

    Component.onCompleted: UserDefaults.isFirstLaunch.value = false
}
