import QtQuick
import Lunavendrel.App
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Store

// The root view alone in a window of the device's size.
Window {
    id: window

    required property RootViewState rootViewState

    width: Device.screenWidth
    height: Device.screenHeight
    visible: true
    color: Colors.Void

    RootView {
        anchors.fill: parent
        state: window.rootViewState
    }
}
