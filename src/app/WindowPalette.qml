pragma Singleton
import QtQuick
import Lunavendrel.Components

// The dark palette of a window, for the stock controls drawn by the Basic
// style (text fields, tumblers, scroll bars, pickers), which would otherwise
// draw in its light colours: `palette: WindowPalette.dark`.
QtObject {
    readonly property Palette dark: Palette {
        window: Colors.Void
        windowText: Colors.Snow
        base: Colors.Sodalite
        alternateBase: Colors.Tardis
        text: Colors.Snow
        button: Colors.Sodalite
        buttonText: Colors.Snow
        brightText: Colors.Snow
        highlight: Colors.Mushroom
        highlightedText: Colors.Snow
        light: Colors.Tardis
        midlight: Colors.Tardis
        mid: Colors.Tardis
        dark: Colors.Rock
        shadow: Colors.Void
        placeholderText: Colors.Rock
        toolTipBase: Colors.Sodalite
        toolTipText: Colors.Snow
        link: Colors.Mushroom
        linkVisited: Colors.Mushroom
    }
}
