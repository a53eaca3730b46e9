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
        Layout.bottomMargin: Device.isSmallScreen ? 30 : 20
        spacing: Device.isSmallScreen || Device.isCompactScreen ? 25 : 30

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
            icon: EngineEnvironment.mixerEngine.selectedMix !== null ? "heart.fill" : "heart"
            text: "Save Mix"
            color: EngineEnvironment.mixerEngine.selectedMix !== null ? Colors.Gem : Colors.Snow
            onTapped: root.saveMixTapped()
        }

        MixerActionItemView {
            objectName: "timerItem"
            icon: EngineEnvironment.mixerEngine.selectedTimer !== null ? "timer.check" : "timer.add.new"
            text: EngineEnvironment.mixerEngine.selectedTimer !== null
                  ? EngineEnvironment.mixerEngine.formattedTime(EngineEnvironment.mixerEngine.timeLeftInSeconds)
                  : "Set Time"
            color: EngineEnvironment.mixerEngine.selectedTimer !== null ? Colors.PotionDenotive : Colors.Snow
            onTapped: root.timerTapped()
        }

        Item {
            Layout.fillWidth: true
        }

        PlayPauseButton {
            objectName: "playPauseButton"
        }
    }
}
