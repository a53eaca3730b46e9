import QtQuick
import Lunavendrel.Components
import Lunavendrel.Mixes

// One sheet over the mixer: the view is made when the sheet opens and goes
// when it closes; the view's `dismiss` signal closes it.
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
