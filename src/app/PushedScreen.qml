import QtQuick
import QtQuick.Controls
import Lunavendrel.Components

// A screen pushed onto a navigation stack: it shows its own back button (its
// `dismiss` signal pops it) and closes on a rightward swipe from the left edge.
// It takes the keyboard focus as it comes on top, so Tab starts on its own
// controls, and gives it back to the control that pushed it as it is popped
// (FocusReturn; the pusher passes `opener`).
FocusScope {
    id: frame

    property Component screen
    property alias opener: focusReturn.opener

    StackView.onActivated: frame.forceActiveFocus()
    StackView.onRemoved: focusReturn.restore()

    FocusReturn {
        id: focusReturn
        within: frame.StackView.view
    }

    // Once: a swipe that starts on the back button also ends in its click.
    function pop() {
        if (frame.StackView.view && frame.StackView.status === StackView.Active)
            frame.StackView.view.pop()
    }

    Loader {
        id: screenLoader
        anchors.fill: parent
        sourceComponent: frame.screen
    }

    Connections {
        target: screenLoader.item
        ignoreUnknownSignals: true
        function onDismiss() { frame.pop() }
    }

    SwipeToDismiss {
        anchors.fill: parent
        minimumDistance: 20
        onDismiss: frame.pop()
    }
}
