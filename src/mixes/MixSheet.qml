import QtQuick
import Lunavendrel.Components

// A sheet of the mixes screens sized to its view: the view (a QML file) is
// made with `viewProperties` each time the sheet opens and goes when it
// closes; its `dismiss` signal closes the sheet.
Sheet {
    id: sheet

    property url view
    property var viewProperties: ({})
    readonly property Item item: loader.item as Item

    readonly property Connections dismissal: Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onDismiss() { sheet.close() }
    }

    adaptSheetHeight: true
    backgroundColor: Colors.Sodalite

    onAboutToShow: loader.setSource(sheet.view, sheet.viewProperties)
    onClosed: loader.source = ""

    Loader {
        id: loader
    }
}
