import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes

// The mixer sheet: the current mix in three sections by sound type, each
// sound with its volume slider and trash button, under a pinned close button
// and above the fixed action bar. It keeps no copy of the mix: everything is
// read from the engine. `dismiss` asks the presenter to close it.
Rectangle {
    id: root

    readonly property alias isShowingMixName: sheets.isShowingMixName
    readonly property alias isShowingMixDeletion: sheets.isShowingMixDeletion
    readonly property alias isShowingTimerSelection: sheets.isShowingTimerSelection
    // The list's bottom padding, measured from the action bar once it shows.
    property real scrollViewPadding: 0

    signal dismiss()

    color: Colors.Void

    function handleSaveMixTap() {
        if (EngineEnvironment.mixerEngine.selectedMix)
            sheets.showMixDeletion()
        else
            sheets.showMixName()
    }

    function showTimerSelection() {
        sheets.showTimerSelection()
    }

    function measureActionBar() {
        // The action bar's height without the safe area below it, and 40 more
        // so that the last row clears the bar.
        root.scrollViewPadding = actionBar.height + 40
    }

    Flickable {
        id: list
        objectName: "list"
        anchors.fill: parent
        anchors.topMargin: 40
        clip: true
        contentWidth: width
        contentHeight: sections.implicitHeight + 30 + root.scrollViewPadding
        boundsBehavior: Flickable.StopAtBounds
        // A focused row is kept clear of the pinned close button and the
        // action bar.
        CoveredEdges.top: closeBar.height - list.anchors.topMargin
        CoveredEdges.bottom: actionBarLayer.height

        ColumnLayout {
            id: sections
            y: 30
            width: list.width
            spacing: 0

            SoundTypeSection {
                objectName: "section0"
                soundType: SoundType.Sound
                onDismiss: root.dismiss()
            }

            Separator {
                Layout.topMargin: 30
                Layout.bottomMargin: 30
                color: Colors.Sodalite
            }

            SoundTypeSection {
                objectName: "section1"
                soundType: SoundType.Music
                onDismiss: root.dismiss()
            }

            Separator {
                Layout.topMargin: 30
                Layout.bottomMargin: 30
                color: Colors.Sodalite
            }

            SoundTypeSection {
                objectName: "section2"
                soundType: SoundType.Brainwave
                onDismiss: root.dismiss()
            }
        }
    }

    // The close button, pinned over the list.
    Rectangle {
        id: closeBar
        z: 999
        width: parent.width
        height: closeButton.height + 40
        color: Colors.Void

        CloseButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: 20
            onTapped: root.dismiss()
        }
    }

    // The action bar, on a Void layer that reaches the bottom edge; a
    // screen reader meets its buttons as one tool bar.
    Rectangle {
        id: actionBarLayer
        Accessible.role: Accessible.ToolBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: actionBar.height
        color: Colors.Void

        MixerActionBar {
            id: actionBar
            objectName: "actionBar"
            width: parent.width
            airPlayView: sheets.airPlayView
            onSaveMixTapped: root.handleSaveMixTap()
            onTimerTapped: root.showTimerSelection()
            onHeightChanged: if (root.scrollViewPadding === 0 && height > 0) root.measureActionBar()
        }
    }

    MixerSheets {
        id: sheets
    }
}
