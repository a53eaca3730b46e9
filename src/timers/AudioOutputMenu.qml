import QtQuick
import QtQuick.Controls
import Lunavendrel.Components
import Lunavendrel.Timers

// The list the audio-output button opens: the system's outputs by their
// descriptions, the one the mix plays on checked.
Menu {
    id: menu

    required property AudioRoutePickerState routeState

    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside
    readonly property bool closesOnEscape: true

    background: Rectangle {
        implicitWidth: 260
        radius: 12
        color: Colors.Sodalite
    }

    Repeater {
        model: menu.routeState.outputs

        delegate: MenuItem {
            id: item

            required property var modelData

            text: modelData.description
            checkable: true
            checked: modelData.isChosen
            Accessible.name: text
            onTriggered: (item.menu as AudioOutputMenu).routeState.choose(item.modelData.id)

            contentItem: StaticText {
                leftPadding: item.indicator ? item.indicator.width + 8 : 0
                text: item.text
                color: Colors.Snow
                font.pixelSize: 16
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: item.highlighted ? Colors.Tardis : "transparent"
                radius: 8
            }
        }
    }
}
