import QtQuick
import QtQuick.Controls
import Lunavendrel.Components
import Lunavendrel.Engine

// The audio-output button: "airplay.tv" in Snow while the mix plays on the
// system's default output, in Mushroom while it plays elsewhere. A tap lists
// the system's outputs by their descriptions; choosing one moves the playing
// mix there. The presenter sets its size.
Item {
    id: root

    required property MixerEngine mixerEngine

    implicitWidth: 24
    implicitHeight: 24
    Accessible.role: Accessible.Button
    Accessible.name: "Audio Output"
    Accessible.onPressAction: outputsMenu.open()

    AudioRoutePicker {
        id: picker
        mixerEngine: root.mixerEngine
    }

    AssetImage {
        objectName: "icon"
        anchors.fill: parent
        name: "airplay.tv"
        color: picker.isSystemDefault ? Colors.Snow : Colors.Mushroom
    }

    MouseArea {
        anchors.fill: parent
        onClicked: outputsMenu.open()
    }

    Menu {
        id: outputsMenu
        objectName: "outputsMenu"
        y: root.height

        background: Rectangle {
            implicitWidth: 260
            radius: 12
            color: Colors.Sodalite
        }

        Repeater {
            model: picker.outputs

            delegate: MenuItem {
                id: item

                required property var modelData

                text: modelData.description
                checkable: true
                checked: modelData.isChosen
                Accessible.name: text
                onTriggered: picker.choose(modelData.id)

                contentItem: Text {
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
}
