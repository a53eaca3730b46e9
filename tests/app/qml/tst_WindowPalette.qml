import QtQuick
import QtQuick.Controls
import QtTest
import Lunavendrel.Components
import Lunavendrel.App

// The stock controls of a window with the app's palette draw in its dark
// colours, not in the Basic style's light ones.
TestCase {
    id: testCase
    name: "WindowPalette"
    when: windowShown

    Component {
        id: darkWindow
        Window {
            width: 300
            height: 300
            visible: true
            color: Colors.Void
            palette: WindowPalette.dark

            property alias field: field
            property alias tumbler: tumbler
            property alias scrollBar: scrollBar

            TextField { id: field; width: 200; placeholderText: "My New Mix" }
            Tumbler { id: tumbler; y: 60; model: 24 }
            ScrollBar { id: scrollBar; x: 280; height: 300; size: 0.3; active: true; policy: ScrollBar.AlwaysOn }
        }
    }

    function colorAt(item, x, y) {
        const pixel = grabImage(item).pixel(x, y)
        return Qt.rgba(pixel.r, pixel.g, pixel.b, 1)
    }

    function test_stockControlsDrawOnThePalette() {
        const window = createTemporaryObject(darkWindow, testCase)

        verify(Qt.colorEqual(colorAt(window.field, 3, 3), Colors.Sodalite), "the field's box")
        verify(Qt.colorEqual(window.field.color, Colors.Snow), "the typed text")
        verify(Qt.colorEqual(window.field.placeholderTextColor, Colors.Rock), "the placeholder")
        verify(Qt.colorEqual(window.tumbler.currentItem.color, Colors.Snow), "the picker's numbers")
        verify(Qt.colorEqual(window.scrollBar.contentItem.color, Colors.Tardis), "the scroll bar's handle")
    }
}
