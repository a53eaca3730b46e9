import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engagement
import Lunavendrel.Settings

// The notification settings screen: the master switch "Allow Notifications"
// and the three topic switches, inert at half opacity while the master is
// off. The profile screen pushes it (as a Component, so that popping ends it)
// and pops it on `dismiss`. It syncs the master with the permission as it is
// made; the rules are NotificationsSettingsState's.
Item {
    id: root

    signal dismiss()

    readonly property NotificationsSettingsState settings: NotificationsSettingsState {}
    readonly property FlagSetting areNotificationsEnabled: UserDefaults.areNotificationsEnabled

    Component.onCompleted: settings.syncWithSystemSettings()

    Rectangle {
        anchors.fill: parent
        color: Colors.Void
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 20
            width: scroller.width - 40
            spacing: 0

            PushedScreenHeader {
                title: qsTr("Notifications")
                onBack: root.dismiss()
            }

            ToggleView {
                objectName: "masterSwitch"
                Layout.topMargin: 20
                Layout.fillWidth: true
                isOn: root.areNotificationsEnabled
                title: qsTr("Allow Notifications")
                description: qsTr("We suggest you allow push notifications to get notified when new content is "
                                  + "released, receive special offers & discounts, and more.")
            }

            Separator {
                Layout.topMargin: 20
                color: Colors.Sodalite
                rounded: true
            }

            ColumnLayout {
                objectName: "topics"
                Layout.topMargin: 20
                Layout.fillWidth: true
                spacing: 20
                enabled: root.areNotificationsEnabled.value
                opacity: root.areNotificationsEnabled.value ? 1.0 : 0.5

                ToggleView {
                    Layout.fillWidth: true
                    isOn: UserDefaults.areMotivationNotificationsEnabled
                    title: qsTr("Stay motivated")
                    description: qsTr("Support, inspiration and reminders to keep your day amazing!")
                }
                ToggleView {
                    Layout.fillWidth: true
                    isOn: UserDefaults.areMindfulnessNotificationsEnabled
                    title: qsTr("Mindful moments")
                    description: qsTr("Thoughtful words of wisdom to add mindfulness to your day")
                }
                ToggleView {
                    Layout.fillWidth: true
                    isOn: UserDefaults.areDeepDiveNotificationsEnabled
                    title: qsTr("Dive deeper")
                    description: qsTr("Explore further and receive recommendations to get the most out of Lunavendrel")
                }
            }
        }
    }

    NotificationsAreDisabledAlert {
        id: alertSheet
        objectName: "alertSheet"
        alertTitle: qsTr("Notifications Are Disabled")
        alertText: qsTr("It appears that notifications have been disabled in the past. "
                        + "Please go the Settings app on your phone and enable them manually.")
        onClosed: root.settings.isShowingNotificationsAreDisabledAlert = false
    }

    Connections {
        target: root.settings
        function onIsShowingNotificationsAreDisabledAlertChanged() {
            if (root.settings.isShowingNotificationsAreDisabledAlert)
                alertSheet.open()
            else
                alertSheet.close()
        }
    }
}
