import QtQuick
import Lunavendrel.Components

// Everything a person taps. One item is the press area, the keyboard focus
// and the screen reader's node at once, so what a screen reader reports as
// focused is where the keys go:
// - a click or tap, Enter, Space and a screen reader's press emit `tapped`;
// - with `hasLongPress`, a 0.5-second press, the context-menu key and
//   Shift+F10 emit `longPressed` instead (the press is then no tap);
// - Tab reaches it in reading order; under keyboard focus it shows the focus
//   ring and is scrolled into view first, also again before it takes a key;
// - the pointing hand shows over it.
// Its content is its children; `radius` is the corner radius the ring follows.
Item {
    id: root

    property bool hasLongPress: false
    property real radius: 8
    // The focus ring inside the edge, for a control that meets its container's edge.
    property alias focusRingInside: focusRing.inside
    readonly property alias pressed: pointer.pressed

    signal tapped()
    signal longPressed()

    function activate() {
        if (root.enabled)
            root.tapped()
    }

    function isTapKey(event: KeyEvent): bool {
        return event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
    }

    function isLongPressKey(event: KeyEvent): bool {
        return root.hasLongPress && (event.key === Qt.Key_Menu
                                     || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)))
    }

    function isOwnKey(event: KeyEvent): bool {
        return root.isTapKey(event) || root.isLongPressKey(event)
    }

    activeFocusOnTab: true
    // The ring reaches past the edge: the focused control is drawn over its
    // neighbours.
    z: activeFocus ? 1 : 0
    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.onPressAction: root.activate()

    onActiveFocusChanged: if (activeFocus) ScrollIntoView.reveal(root)

    // Its keys are its own, not the window's shortcuts (Space plays and pauses).
    Keys.onShortcutOverride: event => event.accepted = root.isOwnKey(event)
    Keys.onPressed: event => {
        event.accepted = root.isOwnKey(event)
        if (!event.accepted || event.isAutoRepeat)
            return
        ScrollIntoView.reveal(root)
        if (root.isTapKey(event))
            root.activate()
        else
            root.longPressed()
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        pressAndHoldInterval: 500
        onClicked: root.tapped()
        // Without a long press of its own, holding is still a tap.
        onPressAndHold: mouse => {
            if (root.hasLongPress)
                root.longPressed()
            else
                mouse.accepted = false
        }
    }

    FocusRing {
        id: focusRing
        z: 1
        control: root
        controlRadius: root.radius
    }
}
