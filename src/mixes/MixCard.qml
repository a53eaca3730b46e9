import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes

// One saved mix in the grid: a cover with up to three of its sounds' icons,
// its name and the number of its sounds. A tap plays the mix, or stops it
// when it is the current one; the dots open the mix's options.
Tappable {
    id: root

    required property MixesState soundLookup
    required property Mix mix
    property real coverSide: Device.screenWidth / 2 - 30

    // The same record object, never a mix of the same name or id.
    readonly property bool isCurrent: EngineEnvironment.mixerEngine.selectedMix === root.mix
    readonly property var coverSounds: {
        root.soundLookup.revision
        root.mix.soundVolumes
        return root.soundLookup.coverSounds(root.mix)
    }
    // Every sound of the mix still in the store, whatever the cover shows.
    readonly property int soundCount: root.coverSounds.length
    readonly property string title: {
        root.mix.name
        return MixRules.cardTitle(root.mix)
    }
    readonly property bool isShowingMixOptions: optionsSheet.visible

    function handleTap() {
        root.soundLookup.handleTap(root.mix)
    }

    function showMixOptions() {
        optionsSheet.open()
    }

    objectName: "mixCard"
    implicitHeight: column.implicitHeight

    Accessible.name: {
        root.mix.name
        return MixRules.cardSpokenName(root.mix, root.soundCount)
    }
    onTapped: root.handleTap()

    Column {
        id: column
        width: parent.width
        spacing: 5

        Item {
            id: coverBox
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.coverSide
            height: root.coverSide + 10

            Rectangle {
                objectName: "cover"
                width: root.coverSide
                height: root.coverSide
                radius: 12
                color: Colors.Sodalite
                opacity: root.isCurrent ? 0.5 : 1

                MixCover {
                    anchors.centerIn: parent
                    sounds: root.coverSounds
                }
            }

            LottieView {
                objectName: "mixPlaying"
                width: root.coverSide
                height: root.coverSide
                visible: root.isCurrent
                filename: "MixPlayingLottie"
                isPlaying: root.isCurrent && EngineEnvironment.mixerEngine.isPlaying
                lottieLoopMode: LottieView.Loop
                animationSpeed: 1.0
                scale: 0.5
            }

            // The dots, with a larger target around them.
            Tappable {
                objectName: "optionsButton"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 10 - 8
                anchors.rightMargin: 15 - 8
                width: (Device.isLargeScreen ? 22 : 20) + 16
                height: width
                radius: width / 2
                Accessible.name: qsTr("Options")
                onTapped: root.showMixOptions()

                AssetImage {
                    anchors.fill: parent
                    anchors.margins: 8
                    name: "menu.dots"
                    color: Colors.Snow
                }
            }
        }

        StaticText {
            x: 10
            width: parent.width - 10
            text: root.title
            elide: Text.ElideRight
            color: Colors.Snow
            font: TextStyle.cardTitle
        }

        StaticText {
            objectName: "soundCount"
            x: 10
            width: parent.width - 10
            text: MixRules.soundCountText(root.soundCount)
            color: Colors.Rock
            font: TextStyle.cardSubtitle
        }
    }

    Component { id: mixOptions; MixOptions {} }

    MixSheet {
        id: optionsSheet
        objectName: "mixOptionsSheet"
        adaptSheetHeight: true
        view: mixOptions
        mix: root.mix
    }
}
