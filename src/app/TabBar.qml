import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Settings

// The bottom bar: one item per tab, the selected one in Snow, the others in
// Rock; the Profile item carries the bedtime-reminder badge; a tab's mark
// (TabBarController.indications) sits behind the end of its label.
Rectangle {
    id: root

    readonly property int profileBadgeCount: TabEnvironment.tabBarController.profileBadgeCount(
        UserDefaults.didShowBedtimeReminderConfiguration.value, UserDefaults.appOpenCount.value)

    implicitWidth: Device.screenWidth
    implicitHeight: items.implicitHeight + items.anchors.topMargin + items.anchors.bottomMargin
    color: Colors.Void
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Tab Bar")
    Keys.onPressed: event => event.accepted = (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
                    && ArrowFocus.move(root, event.key)

    // The hairline along the top.
    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Colors.Sodalite
    }

    RowLayout {
        id: items

        anchors.fill: parent
        anchors.topMargin: Device.isLargeScreen ? 17 : 15
        // Above the home indicator's strip, which the bar's background fills.
        anchors.bottomMargin: (Device.isSmallScreen ? 5 : 0) + Device.keyWindowBottomSafeAreaInset()
        spacing: 0

        TabBarItem { tab: Tab.Sounds; badgeCount: 0 }
        TabBarItem { tab: Tab.Mixes; badgeCount: 0 }
        TabBarItem { tab: Tab.Profile; badgeCount: root.profileBadgeCount }
    }

    component TabBarItem: Tappable {
        id: item

        required property int tab
        required property int badgeCount

        readonly property bool isSelected: TabEnvironment.tabBarController.selectedTab === tab
        readonly property string label: TabEnvironment.tabBarController.rawValue(tab)
        readonly property string indication: TabEnvironment.tabBarController.indications[label] ?? ""

        // A tap animates the change, the new screen and the items' colours.
        function select() { AnimatedChange.run(400, () => TabEnvironment.tabBarController.selectedTab = tab) }

        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: column.implicitHeight
        Accessible.role: Accessible.PageTab
        Accessible.name: label
        Accessible.selectable: true
        Accessible.selected: isSelected
        onTapped: select()

        Column {
            id: column

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Device.isLargeScreen ? 7 : 5

            AssetImage {
                objectName: "tabIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Device.isLargeScreen ? 26 : 25
                height: width
                name: TabEnvironment.tabBarController.iconName(item.tab)
                color: item.isSelected ? Colors.Snow : Colors.Rock
                AnimatedColorChange on color {}

                // Its top-trailing corner on the icon's, then moved 7 right and 9 up.
                Rectangle {
                    objectName: "badge"
                    visible: item.badgeCount !== 0
                    x: parent.width - width + 7
                    y: -9
                    width: Math.max(badge.implicitWidth, badge.implicitHeight) + 10
                    height: badge.implicitHeight + 10
                    radius: height / 2
                    color: Colors.Gem
                    Accessible.role: Accessible.StaticText
                    Accessible.name: badge.text

                    Text {
                        id: badge
                        anchors.centerIn: parent
                        text: item.badgeCount
                        color: Colors.Snow
                        font.pixelSize: 12
                        font.weight: Font.Medium
                    }
                }
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: caption.implicitWidth
                implicitHeight: caption.implicitHeight

                // The mark, behind the trailing end of the label.
                Loader {
                    active: item.indication !== ""
                    source: item.indication
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 5
                    z: -1
                }

                Text {
                    id: caption
                    text: item.label
                    horizontalAlignment: Text.AlignHCenter
                    color: item.isSelected ? Colors.Snow : Colors.Rock
                    AnimatedColorChange on color {}
                    font: TextStyle.tabLabel
                    Accessible.ignored: true
                }
            }
        }
    }
}
