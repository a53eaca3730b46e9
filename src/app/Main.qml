import QtQuick
import QtQuick.Controls
import Lunavendrel.App
import Lunavendrel.Components

ApplicationWindow {
    id: window

    // The app-wide state objects that only the shell uses; the screens
    // reach the store's view context and the other services through their
    // environments.
    required property AuthenticationManager authenticationManager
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
        state: window.rootViewState
    }

    // The system's questions about notifications, over everything.
    NotificationConsentDialog {}
    NotificationSettingsDialog {}

}
