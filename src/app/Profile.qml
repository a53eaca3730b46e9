import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.App
import Lunavendrel.Engagement
import Lunavendrel.Engine
import Lunavendrel.Settings

// The Profile tab: the settings in four sections, in a navigation stack of
// its own. Pushed screens show their own back button and close on a swipe
// from the left edge.
Item {
    id: root

    readonly property OptionalFloatSetting bedtimeReminderTime: UserDefaults.bedtimeReminderTime
    readonly property IntegerSetting appOpenCount: UserDefaults.appOpenCount
    readonly property FlagSetting didShowBedtimeReminderConfiguration: UserDefaults.didShowBedtimeReminderConfiguration
    readonly property bool isDownloadingAudio: Object.keys(EngineEnvironment.mixerEngine.audioDownloadTasks).length > 0

    property Component notificationsSettings: Component { NotificationsSettings {} }

    // A pushed screen is made when pushed and destroyed when popped; the
    // focus then goes back to the row that pushed it.
    function pushScreen(screen: Component) {
        if (screen)
            stack.push(pushedScreenFrame, { "screen": screen, "opener": root.Window.activeFocusItem })
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.Void
    }

    StackView {
        id: stack
        objectName: "navigationStack"
        anchors.fill: parent
        initialItem: settingsList
    }

    Component {
        id: pushedScreenFrame
        PushedScreen {}
    }

    Component {
        id: bedtimeReminder
        BedtimeReminder {}
    }

    Component {
        id: legal
        Legal {}
    }

    Component {
        id: manageStorage
        ManageStorage {}
    }

    Flickable {
        id: settingsList
        objectName: "settingsList"
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        // A row that takes the keyboard focus brings its section, heading
        // and all, into view with it, as far as the section fits.
        Connections {
            target: settingsList.Window.window
            function onActiveFocusItemChanged() {
                const focused = settingsList.Window.activeFocusItem
                for (let item = focused; item; item = item.parent) {
                    if (item.parent === content) {
                        ScrollIntoView.reveal(item)
                        ScrollIntoView.reveal(focused)
                        return
                    }
                }
            }
        }

        ColumnLayout {
            id: content
            x: 20
            width: parent.width - 40
            spacing: 0

            ColumnLayout {
                Layout.topMargin: 40 + 30
                Layout.fillWidth: true
                spacing: 0

                SectionTitle { text: qsTr("Sleep") }
                ListItemButton {
                    Layout.fillWidth: true
                    title: qsTr("Bedtime Reminder")
                    additionalText: ProfileRules.bedtimeReminderText(root.bedtimeReminderTime.value)
                    badgeCount: TabEnvironment.tabBarController.profileBadgeCount(root.didShowBedtimeReminderConfiguration.value,
                                                                        root.appOpenCount.value)
                    roundedCorners: [RectCorner.AllCorners]
                    onTapped: root.pushScreen(bedtimeReminder)
                }
            }

            ColumnLayout {
                Layout.topMargin: 30
                Layout.fillWidth: true
                spacing: 0

                SectionTitle { text: qsTr("Settings") }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    ListItemButton {
                        Layout.fillWidth: true
                        title: qsTr("Notifications")
                        roundedCorners: [RectCorner.TopLeft, RectCorner.TopRight]
                        onTapped: root.pushScreen(root.notificationsSettings)
                    }
                    ListItemButton {
                        Layout.fillWidth: true
                        title: qsTr("Manage Storage")
                        onTapped: root.pushScreen(manageStorage)
                    }
                    ToggleViewModifiers {
                        Layout.fillWidth: true
                        ToggleView {
                            title: qsTr("Haptic Touch")
                            isOn: UserDefaults.isHapticTouchEnabled
                        }
                    }
                    ToggleViewModifiers {
                        Layout.fillWidth: true
                        roundedCorners: [RectCorner.BottomLeft, RectCorner.BottomRight]
                        ToggleView {
                            title: qsTr("Play with other apps")
                            description: qsTr("Allow playing audio from other apps alongside Lunavendrel. You won't be able to control audio from Control Center.")
                            isOn: UserDefaults.isOutsideAudioAllowed
                            onSwitched: isOn => EngineEnvironment.mixerEngine.updateOutsideAudio(isOn)
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "layoutSection"
                Layout.topMargin: 30
                Layout.fillWidth: true
                spacing: 0
                enabled: !root.isDownloadingAudio
                opacity: enabled ? 1 : 0.5

                SectionTitle { text: qsTr("Layout") }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: choices.implicitHeight
                    radius: Device.isLargeScreen ? 10 : 8
                    color: Colors.Sodalite

                    RowLayout {
                        id: choices
                        anchors.fill: parent
                        spacing: 0

                        Repeater {
                            model: ["hanged", "listed"]
                            delegate: PreferredSoundsViewLayout {
                                required property string modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                layout: modelData
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.topMargin: 30
                Layout.fillWidth: true
                spacing: 0

                SectionTitle {
                    text: qsTr("More")
                    isLargeScreenSized: false
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    ListItemButton {
                        Layout.fillWidth: true
                        title: qsTr("Help & Support")
                        roundedCorners: [RectCorner.TopLeft, RectCorner.TopRight]
                        onTapped: Device.openSupportPage()
                    }
                    ListItemButton {
                        id: rateRow
                        Layout.fillWidth: true
                        title: qsTr("Rate Our App")
                        onTapped: RatingPrompt.requestReview(rateRow.Window.window)
                    }
                    ListItemButton {
                        Layout.fillWidth: true
                        title: qsTr("Legal")
                        roundedCorners: [RectCorner.BottomLeft, RectCorner.BottomRight]
                        onTapped: root.pushScreen(legal)
                    }
                }
            }

            Item {
                objectName: "bottomSpacer"
                Layout.topMargin: 40
                // The last row ends 40 above the bars over the screen's bottom:
                // the tab bar with its home-indicator inset, and the mixer bar
                // while a sound is selected.
                implicitHeight: ScrollIntoView.obscuredBottom
            }
        }
    }
}
