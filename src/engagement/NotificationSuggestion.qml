import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engagement

// The sheet that suggests allowing notifications while the permission was
// never decided. It records each time it is shown; "Maybe Later" closes it and
// "Enable Now" asks for the permission. `isShowing` is the presenter's flag.
AlertView {
    id: root

    property bool isShowing

    readonly property real buttonPadding: Device.isLargeScreen ? 17 : 15

    title: qsTr("Enable Notifications")
    text: qsTr("We suggest you allow push notifications to get notified when new content is released, "
               + "receive special offers & discounts, and more.")
    leftButton: AlertViewButton {
        text: qsTr("Maybe Later")
        backgroundColor: Colors.Tardis
        foregroundColor: Colors.Snow
        verticalPadding: root.buttonPadding
        action: function () { actions.dismissSuggestion() }
    }
    rightButton: AlertViewButton {
        text: qsTr("Enable Now")
        backgroundColor: Colors.Mushroom
        foregroundColor: Colors.Snow
        verticalPadding: root.buttonPadding
        action: function () { actions.enableNotifications() }
    }

    NotificationSuggestionState {
        id: actions
        onCloseRequested: root.isShowing = false
    }

    Component.onCompleted: actions.recordShown()
}
