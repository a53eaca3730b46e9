import QtQuick
import Lunavendrel.Components

// A sheet of the mix views (the mixer's and the mix cards'): the view is made
// when the sheet opens and goes when it closes; the view's `dismiss` signal
// closes it.
Sheet {
    id: sheet

    property Component view

    backgroundColor: Colors.Sodalite

    Loader {
        id: loader
        active: sheet.visible
        sourceComponent: sheet.view

        Connections {
            target: loader.item
            ignoreUnknownSignals: true
            function onDismiss() { sheet.close() }
        }
    }
}
