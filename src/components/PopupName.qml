import QtQuick
import QtQuick.Controls

// Names a popup for a screen reader, which meets it as a dialog: the popup's
// own item is a Page, whose title is its accessible name. Set `value`.
Binding {
    required property Popup popup

    target: popup.background ? popup.background.parent : null
    property: "title"
}
