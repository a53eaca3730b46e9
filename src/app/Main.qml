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
    width: 430
    height: 932
    visible: true
    // The dark colour scheme, for the whole window, on the root view's Void.
    color: Colors.Void
    palette: WindowPalette.dark

    RootView {
        anchors.fill: parent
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
