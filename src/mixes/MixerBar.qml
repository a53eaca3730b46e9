import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Mixes

// The mini player above the tab bar: what plays (the title, and the time left
// of the sleep timer or else the mix's summary), a play/pause button, and a
// tap anywhere else that opens the mixer sheet. Made anew, with the sheet
// closed, each time it appears; the sheet goes with it. `leave()` fades it
// out, showing what it showed last, and `leaveFinished` tells the presenter it is gone.
Tappable {
    id: root

    property bool isShowingMixer: false
    // From leave() on, the lines keep their last texts and taps are ignored.
    property bool isLeaving: false

    // The lines, held still while the bar leaves.
    property string title
    property bool hasSelectedTimer
    property string secondLine
    Binding on title {
        when: !root.isLeaving
        value: EngineEnvironment.mixerEngine.nowPlayingTitle
        restoreMode: Binding.RestoreNone
    }
    Binding on hasSelectedTimer {
        when: !root.isLeaving
        value: EngineEnvironment.mixerEngine.selectedTimer !== null
        restoreMode: Binding.RestoreNone
    }
    Binding on secondLine {
        when: !root.isLeaving
        value: MixerBarRules.secondLine(EngineEnvironment.mixerEngine.selectedTimer !== null,
                                        EngineEnvironment.mixerEngine.timeLeftInSeconds,
                                        EngineEnvironment.mixerEngine.nowPlayingArtist)
        restoreMode: Binding.RestoreNone
    }
    readonly property real verticalPadding: Device.isLargeScreen ? 12 : 11

    implicitWidth: Device.screenWidth - 40
    implicitHeight: Math.max(chevron.height, lines.implicitHeight, playPause.height) + 2 * verticalPadding
    radius: 10
    Accessible.name: qsTr("Mixer")
    onTapped: if (!root.isLeaving) root.isShowingMixer = true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Colors.Sodalite
    }

    signal leaveFinished()

    function leave() {
        root.isLeaving = true
        root.isShowingMixer = false
        entrance.stop()
        exit.start()
    }

    function togglePlayback() {
        HapticFeedback.lightImpact()
        EngineEnvironment.mixerEngine.isPlaying = !EngineEnvironment.mixerEngine.isPlaying
    }

    onIsShowingMixerChanged: {
        if (root.isShowingMixer)
            mixerSheet.open()
        else
            mixerSheet.close()
    }

    // Coming in, it fades in while rising by 4 points; leaving, it fades out
    // while sinking by 4 points.
    transform: Translate { id: offset }
    ParallelAnimation {
        id: entrance
        running: true
        NumberAnimation {
            target: root
            property: "opacity"
            from: 0
            to: 1
            duration: 300
            easing.type: Easing.BezierSpline
            easing.bezierCurve: EaseInOut.bezierCurve
        }
        NumberAnimation {
            target: offset
            property: "y"
            from: 4
            to: 0
            duration: 300
            easing.type: Easing.BezierSpline
            easing.bezierCurve: EaseInOut.bezierCurve
        }
    }
    ParallelAnimation {
        id: exit
        NumberAnimation {
            target: root
            property: "opacity"
            to: 0
            duration: 300
            easing.type: Easing.BezierSpline
            easing.bezierCurve: EaseInOut.bezierCurve
        }
        NumberAnimation {
            target: offset
            property: "y"
            to: 4
            duration: 300
            easing.type: Easing.BezierSpline
            easing.bezierCurve: EaseInOut.bezierCurve
        }
        onFinished: root.leaveFinished()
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
    component Lines: Column {
        id: column

        required property string title
        required property string secondLine
        required property bool hasSelectedTimer
        required property real room

        width: Math.min(implicitWidth, room)
        spacing: 2

        StaticText {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, column.room - 40)
            text: CatalogueTextRules.shownPart(column.title)
            elide: Text.ElideRight
            maximumLineCount: 1
            color: "white"
            font: TextStyle.captionTitle
        }

        EqualWidthDigitsText {
            objectName: "secondLine"
            anchors.horizontalCenter: parent.horizontalCenter
            text: column.secondLine
            color: MixerBarRules.secondLineColor(column.hasSelectedTimer)
            font: TextStyle.smallCaption
        }
    }

    readonly property real linesRoom: playPause.x - chevron.x - chevron.width
    Lines {
        id: lines
        x: chevron.x + chevron.width + (root.linesRoom - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        opacity: 1 - leavingLines.opacity
        title: root.title
        secondLine: root.secondLine
        hasSelectedTimer: root.hasSelectedTimer
        room: root.linesRoom
    }

    // Inside an animated change (a deletion unlinking the mix) the lines
    // shown before it fade out over the new ones. They are what `lines`
    // showed at the end of the previous change.
    Lines {
        id: leavingLines
        objectName: "leavingLines"
        x: chevron.x + chevron.width + (root.linesRoom - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        opacity: 0
        visible: opacity > 0
        Accessible.ignored: true
        title: ""
        secondLine: ""
        hasSelectedTimer: false
        room: root.linesRoom
    }
    property var shownLines: ({ title: "", secondLine: "", hasSelectedTimer: false })
    function updateLines() {
        if (AnimatedChange.duration > 0 && !linesFade.running && shownLines.title !== "") {
            leavingLines.title = shownLines.title
            leavingLines.secondLine = shownLines.secondLine
            leavingLines.hasSelectedTimer = shownLines.hasSelectedTimer
            linesFade.duration = AnimatedChange.duration
            linesFade.start()
        }
        shownLines = { title: root.title, secondLine: root.secondLine, hasSelectedTimer: root.hasSelectedTimer }
    }
    onTitleChanged: updateLines()
    onSecondLineChanged: updateLines()
    onHasSelectedTimerChanged: updateLines()
    NumberAnimation {
        id: linesFade
        target: leavingLines
        property: "opacity"
        from: 1
        to: 0
        easing.type: Easing.BezierSpline
        easing.bezierCurve: EaseInOut.bezierCurve
    }

    Tappable {
        id: playPause
        objectName: "playPauseButton"
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        width: Device.isLargeScreen ? 18 : 16
        height: width
        radius: width / 2
        Accessible.name: EngineEnvironment.mixerEngine.isPlaying ? qsTr("Pause") : qsTr("Play")
        onTapped: if (!root.isLeaving) root.togglePlayback()

        AssetImage {
            objectName: "icon"
            anchors.fill: parent
            name: EngineEnvironment.mixerEngine.isPlaying ? "pause" : "play"
            color: "white"
        }
    }

    Sheet {
        id: mixerSheet
        objectName: "mixerSheet"
        backgroundColor: Colors.Void
        onClosed: root.isShowingMixer = false
        contentItem: Loader {
            active: mixerSheet.visible
            sourceComponent: Mixer {}
            onLoaded: (item as Mixer).dismiss.connect(mixerSheet.close)
        }
    }
}
