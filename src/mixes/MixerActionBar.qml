import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Mixes

// The strip at the bottom of the mixer sheet, under a thin line: the audio
// output button, "Save Mix", the sleep-timer item and the play/pause button.
// "Save Mix" and the timer item show the engine's state; their taps are the
// sheet's to handle.
ColumnLayout {
    id: root

    required property MixerEngine mixerEngine
    // The audio-output button, made by the sheet's presenter.
    property alias airPlayView: airPlaySlot.sourceComponent

    signal saveMixTapped()
    signal timerTapped()

    spacing: 30

    Separator {
        color: Colors.Tardis
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 30
        Layout.rightMargin: 30
        Layout.bottomMargin: MixerLayout.actionRowBottomPadding(Device.isSmallScreen)
        spacing: MixerLayout.actionRowSpacing(Device.isSmallScreen, Device.isCompactScreen)

        Column {
            objectName: "airPlayItem"
            spacing: Device.isLargeScreen ? 10 : 8

            Loader {
                id: airPlaySlot
                anchors.horizontalCenter: parent.horizontalCenter
                width: Device.isLargeScreen ? 22 : 20
                height: width
            }

            StaticText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("AirPlay")
                color: Colors.Snow
                font: TextStyle.footnote
            }
        }

        MixerActionItemView {
            objectName: "saveMixItem"
            icon: MixerActionItemViewLooks.saveMixIcon(root.mixerEngine.selectedMix !== null)
            text: "Save Mix"
            color: MixerActionItemViewLooks.saveMixColor(root.mixerEngine.selectedMix !== null)
            onTapped: root.saveMixTapped()
        }

        MixerActionItemView {
            objectName: "timerItem"
            icon: MixerActionItemViewLooks.timerIcon(root.mixerEngine.selectedTimer !== null)
            text: MixerActionItemViewLooks.timerCaption(root.mixerEngine.selectedTimer !== null,
                                                       root.mixerEngine.timeLeftInSeconds)
            color: MixerActionItemViewLooks.timerColor(root.mixerEngine.selectedTimer !== null)
            onTapped: root.timerTapped()
        }

        Item {
            Layout.fillWidth: true
        }

        PlayPauseButton {
            objectName: "playPauseButton"
            mixerEngine: root.mixerEngine
        }
    }
}
