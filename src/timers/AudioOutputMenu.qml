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
            // A click toggles a checkable entry; the check shows the output
            // the mix plays on, also after a click on that one.
            onToggled: item.checked = Qt.binding(() => item.modelData.isChosen)
            Accessible.name: text
            // Closed before the choice: the choice renews the outputs, and the
            // entries with them, so this entry would be gone from the menu by
            // the time the menu came to close on it.
            onTriggered: {
                const menu = item.menu as AudioOutputMenu
                menu.close()
                menu.routeState.choose(item.modelData.id)
            }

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
