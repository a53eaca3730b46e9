import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Mixes
import Lunavendrel.Store

// The mini player above the tab bar: what plays (the title, and the time left
// of the sleep timer or else the mix's summary), a play/pause button, and a
// tap anywhere else that opens the mixer sheet. Made anew, with the sheet
// closed, each time it appears; the sheet goes with it.
Rectangle {
    id: root

    required property ObjectContext managedObjectContext
    required property MixerEngine mixerEngine
    required property TabBarController tabBarController
    property bool isShowingMixer: false

    readonly property bool hasSelectedTimer: root.mixerEngine.selectedTimer !== null
    readonly property real verticalPadding: Device.isLargeScreen ? 12 : 11

    implicitWidth: Device.screenWidth - 40
    implicitHeight: Math.max(chevron.height, lines.implicitHeight, playPause.height) + 2 * verticalPadding
    radius: 10
    color: Colors.Sodalite
    Accessible.role: Accessible.Button
    Accessible.name: "Mixer"
    Accessible.onPressAction: root.isShowingMixer = true

    function togglePlayback() {
        HapticFeedback.lightImpact()
        root.mixerEngine.isPlaying = !root.mixerEngine.isPlaying
    }

    onIsShowingMixerChanged: {
        if (root.isShowingMixer)
            mixerSheet.open()
        else
            mixerSheet.close()
    }

    // Coming in, it fades in while rising by 4 points.
    transform: Translate { id: offset }
    ParallelAnimation {
        running: true
        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: offset; property: "y"; from: 4; to: 0; duration: 300; easing.type: Easing.InOutQuad }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.isShowingMixer = true
    }

    AssetImage {
        id: chevron
        objectName: "chevron"
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        width: Device.isLargeScreen ? 25 : 24
        height: width
        name: "angle.small.up"
        color: "white"
    }

    // The two lines, centred between the chevron and the button.
    Column {
        id: lines

        readonly property real room: playPause.x - chevron.x - chevron.width

        x: chevron.x + chevron.width + (room - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, room)
        spacing: 2

        StaticText {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, lines.room - 40)
            text: root.mixerEngine.nowPlayingTitle
            elide: Text.ElideRight
            maximumLineCount: 1
            color: "white"
            font.pixelSize: Device.isLargeScreen ? 13 : 12
            font.weight: Font.Medium
        }

        MixerCountdownText {
            objectName: "secondLine"
            anchors.horizontalCenter: parent.horizontalCenter
            text: MixerBarTexts.secondLine(root.hasSelectedTimer, root.mixerEngine.timeLeftInSeconds,
                                           root.mixerEngine.nowPlayingArtist)
            color: MixerBarTexts.secondLineColor(root.hasSelectedTimer)
            font.pixelSize: Device.isLargeScreen ? 12 : 11
        }
    }

    AssetImage {
        id: playPause
        objectName: "playPauseButton"
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        width: Device.isLargeScreen ? 18 : 16
        height: width
        name: root.mixerEngine.isPlaying ? "pause" : "play"
        color: "white"
        Accessible.role: Accessible.Button
        Accessible.name: root.mixerEngine.isPlaying ? "Pause" : "Play"
        Accessible.onPressAction: root.togglePlayback()

        MouseArea {
            anchors.fill: parent
            onClicked: root.togglePlayback()
        }
    }

    Sheet {
        id: mixerSheet
        objectName: "mixerSheet"
        backgroundColor: Colors.Void
        onClosed: root.isShowingMixer = false
        // The linter of Qt 6.4 does not see the file's ids inside a component;
        // they resolve at run time.
        // qmllint disable unqualified
        contentItem: Loader {
            active: mixerSheet.visible
            sourceComponent: Mixer {
                managedObjectContext: root.managedObjectContext
                mixerEngine: root.mixerEngine
                tabBarController: root.tabBarController
                onDismiss: mixerSheet.close()
            }
        }
        // qmllint enable unqualified
    }
}
