import QtQuick
import QtQuick.Controls

// Keeps a popup modal only while no other open popup lies over it: Qt 6.4
// gives the mouse wheel to no item of a popup that has another modal popup
// under it, and the popup on top blocks what lies under it all the same.
Binding {
    required property Popup popup
    // The popup's own item, in the window's popup layer.
    readonly property Item popupItem: popup.background ? popup.background.parent : null

    function isCovered(): bool {
        const layer = popupItem ? popupItem.parent : null
        if (!layer)
            return false
        let isAfter = false
        for (let index = 0; index < layer.children.length; ++index) {
            const other = layer.children[index]
            if (other === popupItem) {
                isAfter = true
                continue
            }
            const isAbove = other.z > popupItem.z || (isAfter && other.z === popupItem.z)
            // The layer holds the popups' own items (Pages) and their dimmers.
            if (isAbove && other.visible && Reflect.has(other, "title"))
                return true
        }
        return false
    }

    // A change of modality swaps the popup's dimmer in the same layer: it
    // is written once the layer has settled.
    delayed: true
    target: popup
    property: "modal"
    value: !isCovered()
}
