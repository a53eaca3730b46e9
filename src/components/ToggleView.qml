import QtQuick
import Lunavendrel.Components
import QtQuick.Layouts

// A settings row with a title, an optional description and a switch. `isOn`
// is the caller's flag: an object with a `value` (a setting such as
// UserDefaults.isHapticTouchEnabled). The switch writes it and then says so
// with `switched`; a tap also gives a light haptic while haptics are on at
// the moment of the tap, before the flag changes. The
// switch keeps following the flag after a tap, also when a handler of
// `switched` writes it back.
Item {
    id: root

    property var isOn
    property string title
    property string description

    signal switched(bool isOn)

    implicitWidth: texts.implicitWidth + 20 + toggle.implicitWidth
    implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight)

    RowLayout {
        anchors.fill: parent
        spacing: 20

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 10

            StaticText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: root.title
                color: Colors.Snow
                font: TextStyle.rowTitle
            }

            StaticText {
                visible: root.description.length > 0
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: root.description
                color: Colors.Rock
                font: TextStyle.secondary
            }
        }

        ToggleSwitch {
            id: toggle
            objectName: "toggle"
            Accessible.name: root.title
            checked: root.isOn ? Boolean(root.isOn.value) : false
            onToggled: {
                // Before the flag is written: a switch that turns haptics
                // off gives the haptic of its own tap, one that turns them on
                // does not.
                HapticFeedback.lightImpact()
                if (root.isOn)
                    root.isOn.value = checked
                root.switched(checked)
                // A tap sets `checked` itself, which ends the binding.
                checked = Qt.binding(() => root.isOn ? Boolean(root.isOn.value) : false)
            }
        }
    }
}
