import QtQuick
import Lunavendrel.Components

// Gives the keyboard focus back when a layer (a sheet, a dialog, a pushed
// screen) has gone: to the control that had it as the layer came (`opener`,
// kept by `remember()`), or, when that control has gone or is hidden, to the
// first control of what lies under the layer now while the keyboard leads.
// The control shows its focus ring and is scrolled into view as it takes it.
QtObject {
    id: focusReturn

    // An item that stays in the window the layer leaves.
    property Item within: null
    // Cleared by the engine when the control is destroyed.
    property Item opener: null

    function isControl(item: Item): bool {
        return item !== null && item.activeFocusOnTab
    }

    function remember() {
        focusReturn.opener = focusReturn.within ? focusReturn.within.Window.activeFocusItem : null
    }

    function restore() {
        const opener = focusReturn.opener
        focusReturn.opener = null
        if (focusReturn.isControl(opener) && opener.visible && opener.enabled && opener.Window.window) {
            opener.forceActiveFocus(Qt.OtherFocusReason)
            return
        }
        const window = focusReturn.within ? focusReturn.within.Window.window : null
        if (!window || !InputModality.isKeyboard)
            return
        // The layer below (another popup, or the window's content) has the
        // focus back, but maybe none of its controls.
        const below = focusReturn.within.Window.activeFocusItem ?? window.contentItem
        if (focusReturn.isControl(below))
            return
        const first = below.nextItemInFocusChain(true)
        if (first && first !== below)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
}
