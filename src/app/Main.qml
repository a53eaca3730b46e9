import QtQuick
import QtQuick.Controls
import Lunavendrel.App
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Store

ApplicationWindow {
    id: window

    // The environment of everything in the window: the store's view context
    // and the app-wide state objects.
    required property ObjectContext managedObjectContext
    required property MixerEngine mixerEngine
    required property FirebaseManager firebaseManager
    required property AuthenticationManager authenticationManager
    required property TabBarController tabBarController
    required property RootViewState rootViewState

    title: qsTr("Lunavendrel")
    // The device class's screen; never smaller than the small device.
    width: Device.screenWidth
    height: Device.screenHeight
    minimumWidth: 375
    minimumHeight: 667
    visible: true
    // The dark colour scheme, for the whole window, on the root view's Void.
    color: Colors.Void
    palette: WindowPalette.dark

    // A wider window keeps the device's layout, centred; a narrower or a
    // taller one reflows it.
    RootView {
        width: Math.min(parent.width, Device.screenWidth)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        managedObjectContext: window.managedObjectContext
        mixerEngine: window.mixerEngine
        firebaseManager: window.firebaseManager
        tabBarController: window.tabBarController
        state: window.rootViewState
    }

    // The system's questions about notifications, over everything.
    NotificationConsentDialog {}
    NotificationSettingsDialog {}

}
