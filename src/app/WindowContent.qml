import QtQuick
import Lunavendrel.Components
import Lunavendrel.App

// Everything the window shows: the root view, and the system's questions
// about notifications over it.
Item {
    id: content

    required property RootViewState rootViewState

    RootView {
        anchors.fill: parent
        state: content.rootViewState
    }

    NotificationConsentDialog {}
    NotificationSettingsDialog {}
}
