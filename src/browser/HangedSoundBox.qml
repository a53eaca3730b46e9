import QtQuick
import Lunavendrel.Components
import Lunavendrel.Browser
import Lunavendrel.Engine

// The tile of one sound in the hanged layout: the icon block hanging from a
// faint string hole, the name below it. While its sound is in the mix and
// the mix plays, the block swings about its top centre.
SoundTile {
    id: root

    readonly property alias swing: swing
    readonly property alias iconBlock: block

    implicitWidth: 110
    implicitHeight: stack.implicitHeight

    // Ticks only while someone can see the tile; seen again, it appears anew.
    SwingMotion {
        id: swing
        isSeen: root.canBeSeen
    }

    readonly property bool canBeSeen: OnScreen.canBeSeen
    onCanBeSeenChanged: if (canBeSeen) swing.appear(root.shouldSwing())

    // Read afresh in each handler: a binding may not have caught up yet.
    function shouldSwing(): bool {
        return root.isSelected && EngineEnvironment.mixerEngine.isPlaying
    }

    onAppearing: swing.appear(root.shouldSwing())
    onIsSelectedChanged: swing.update(root.shouldSwing())

    Connections {
        target: EngineEnvironment.mixerEngine
        function onIsPlayingChanged() { swing.update(root.shouldSwing()) }
    }

    Column {
        id: stack
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Device.isLargeScreen ? 10 : 8

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: block.width
            height: block.height

            Item {
                id: swinging
                // Grown by the glow's reach, so the image of a swinging
                // block holds its glow too.
                anchors.fill: parent
                anchors.margins: -block.glowReach
                transform: Rotation { origin.x: swinging.width / 2; origin.y: block.glowReach; angle: swing.angle }
                // While moving, the block is drawn once into an image and each
                // frame only turns that image: the software renderer then
                // repaints one piece per tile, not each layer of the block.
                layer.enabled: swing.isMoving
                layer.smooth: true

                Item {
                    anchors.fill: parent
                    anchors.margins: block.glowReach

                    SoundIconBlock {
                        id: block
                        sound: root.sound
                        isSelected: root.isSelected
                        width: implicitWidth
                        height: implicitHeight
                    }

                    // Built while the sound's audio downloads, and only then:
                    // hidden, it would still be part of every frame.
                    Loader {
                        anchors.fill: parent
                        active: root.isDownloading
                        Component.onCompleted: setSource(Qt.resolvedUrl("HangedDownloadCover.qml"), { tile: root })
                    }

                    FavoriteOverlay {
                        anchors.fill: parent
                        tileState: root.tileState
                    }
                }
            }

            HangedSoundBoxStringHoleView {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -4
            }
        }

        // The name in a frame 110 wide and 20 high, the sparkle of a new
        // sound behind its end. A long name wraps onto lines below the frame,
        // so the tiles under this one keep their places.
        Item {
            objectName: "nameFrame"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110
            height: 20

            Item {
                id: nameLine
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(name.width, root.isNew ? sparkle.implicitWidth + 6 : 0)
                height: name.implicitHeight

                // Built for a new sound only.
                Loader {
                    id: sparkle
                    active: root.isNew
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: FireflyAnimation {
                        objectName: "sparkle"
                    }
                }

                StaticText {
                    id: name
                    objectName: "name"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, 110)
                    text: root.tileState.shownName
                    color: Colors.Snow
                    font: TextStyle.caption
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    // What fits above the next tile of the column.
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }
    }
}
