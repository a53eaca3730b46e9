import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes

// One selected sound in the mixer: its icon, name and first category, a
// volume slider on the sound's own player node, and the trash button, which
// unlinks the saved mix and takes the sound out of the mix at once; the row
// then fades out (its presenter keeps it from `removalStarted` until
// `removalFinished`).
ColumnLayout {
    id: root

    required property Sound sound
    property bool isDeletingSound: false
    readonly property alias volume: cellVolume.value
    readonly property string shownName: SoundTypeSectionRules.shownName(root.sound)

    signal removalStarted()
    signal removalFinished()

    spacing: 15

    function removeSound() {
        if (root.isDeletingSound)
            return
        if (EngineEnvironment.mixerEngine.selectedMix)
            EngineEnvironment.mixerEngine.selectedMix = null
        root.isDeletingSound = true
        root.removalStarted()
        EngineEnvironment.mixerEngine.removeSound(root.sound)
        removal.start()
    }

    SoundCellState {
        id: cellVolume
        sound: root.sound
    }

    Component.onCompleted: cellVolume.loadVolume()

    NumberAnimation {
        id: removal
        target: root
        property: "opacity"
        to: 0
        duration: 400
        easing.type: Easing.BezierSpline
        easing.bezierCurve: EaseInOut.bezierCurve
        onFinished: root.removalFinished()
    }

    RowLayout {
        spacing: Device.isLargeScreen ? 12 : 10

        Rectangle {
            objectName: "iconTile"
            readonly property real iconSize: Device.isLargeScreen ? 26 : 24
            readonly property real padding: Device.isLargeScreen ? 15 : 13

            implicitWidth: iconSize + 2 * padding
            implicitHeight: implicitWidth
            radius: Device.isLargeScreen ? 10 : 8
            color: root.sound.soundType === SoundType.Music ? Colors.DeepOcean : Colors.Sodalite

            Image {
                id: icon
                objectName: "icon"
                anchors.centerIn: parent
                width: parent.iconSize
                height: width
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                source: root.sound.localIconFilePath ? root.sound.localIconFileURL : ""
            }

            AssetImage {
                objectName: "fallbackIcon"
                anchors.fill: icon
                visible: icon.status !== Image.Ready
                name: "sound.icon.fallback"
                color: Colors.Snow
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            StaticText {
                objectName: "name"
                Layout.fillWidth: true
                text: root.shownName
                elide: Text.ElideRight
                color: Colors.Snow
                font: TextStyle.label
            }

            StaticText {
                objectName: "category"
                Layout.fillWidth: true
                visible: text !== ""
                text: SoundTypeSectionRules.firstCategory(root.sound)
                elide: Text.ElideRight
                color: Colors.Rock
                font: TextStyle.caption
            }
        }
    }

    RowLayout {
        spacing: 10

        CustomSlider {
            objectName: "slider"
            Layout.fillWidth: true
            percentage: cellVolume
            lowerBound: 0
            upperBound: 1
            Accessible.name: root.shownName
        }

        Tappable {
            objectName: "trash"
            readonly property real size: Device.isLargeScreen ? 25 : 24

            implicitWidth: size
            implicitHeight: size
            Layout.topMargin: 8
            radius: 4
            enabled: !root.isDeletingSound
            Accessible.name: qsTr("Remove %1").arg(root.shownName)
            onTapped: root.removeSound()

            AssetImage {
                anchors.fill: parent
                name: "trash"
                color: Colors.Rock
            }
        }
    }
}
