import QtQuick
import Lunavendrel.Components
import Lunavendrel.Settings

// One choice of the sound catalogue's layout: a Mushroom pill while it is the
// stored layout. A tap gives a heavy haptic, stores the choice and sends
// "Changed Sounds Layout", also when it is already selected.
Tappable {
    id: root

    // The layout's raw value: "hanged" or "listed".
    required property string layout
    readonly property TextSetting preferredSoundsLayout: UserDefaults.preferredSoundsLayout
    readonly property bool isSelected: preferredSoundsLayout.value === layout
    readonly property string title: layout.charAt(0).toUpperCase() + layout.slice(1)

    function select() {
        HapticFeedback.heavyImpact()
        preferredSoundsLayout.value = layout
        MixpanelManager.track("Changed Sounds Layout", { "Layout": layout })
    }

    implicitHeight: label.implicitHeight

    radius: Device.isLargeScreen ? 10 : 8
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: isSelected
    onTapped: root.select()

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.isSelected ? Colors.Mushroom : Colors.Sodalite
    }

    StaticText {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        topPadding: Device.isLargeScreen ? 17 : 15
        bottomPadding: topPadding
        text: root.title
        color: Colors.Snow
        font: TextStyle.rowTitle
    }
}
