import QtQuick
import Lunavendrel.Components
import Lunavendrel.Library

// A sheet of the mix views (the mixer's and the mix cards'): the view is made
// when the sheet opens and goes when it closes; the view's `dismiss` signal
// closes it.
Sheet {
    id: sheet

    property Component view
    // The mix the view shows, for the views of one mix.
    property Mix mix: null

    backgroundColor: Colors.Sodalite

    Loader {
        id: loader
        active: sheet.visible
        sourceComponent: sheet.view

        Binding {
            target: loader.item
            property: "mix"
            value: sheet.mix
            when: sheet.mix !== null && loader.item !== null
        }

        Connections {
            target: loader.item
            ignoreUnknownSignals: true
            function onDismiss() { sheet.close() }
        }
    }
}
