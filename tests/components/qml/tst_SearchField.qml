import QtQuick
import QtTest
import Lunavendrel.Components

// Touch needs a visible parent: the objects under test live in `scene`.
Item {
    id: scene
    width: 430
    height: 200

    TestCase {
        id: testCase
        name: "SearchField"
        when: windowShown

        Component {
            id: searchField
            SearchField {
                x: 20
                width: 390
                emptyStateText: "Search for sounds..."
                text: QtObject { property string value: "" }
            }
        }

        function test_placeholderFollowsFocusAndText() {
            const view = createTemporaryObject(searchField, scene)
            waitForRendering(view)
            const placeholder = findChild(view, "placeholder")
            const field = findChild(view, "field")

            verify(placeholder.visible)
            field.forceActiveFocus()
            verify(view.isFocused)
            verify(!placeholder.visible, "hidden as soon as the field has focus")

            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            compare(view.text.value, "ra", "typing writes the caller's text")
            createTemporaryQmlObject("import QtQuick; Item {}", scene).forceActiveFocus()
            verify(!placeholder.visible, "hidden while any text is present")

            // Clearing the caller's text empties the field and brings the placeholder back.
            view.text.value = ""
            compare(field.text, "")
            verify(placeholder.visible)
        }

        function test_heightStaysWhenThePlaceholderGoes() {
            const view = createTemporaryObject(searchField, scene)
            waitForRendering(view)
            const placeholder = findChild(view, "placeholder")
            const height = view.height
            verify(height > 2 * view.verticalPadding)

            // The row lays out its items on the next frame.
            findChild(view, "field").forceActiveFocus()
            verify(!placeholder.visible)
            waitForRendering(view)
            compare(view.height, height)
            keyClick(Qt.Key_R)
            waitForRendering(view)
            compare(view.height, height)
        }

        function test_fieldHasNoClearButton() {
            const text = createTemporaryQmlObject("import QtQml; QtObject { property string value: 'rain' }", scene)
            const view = createTemporaryObject(searchField, scene, { text: text })
            waitForRendering(view)
            // Tapping where a clear button would sit only places the cursor.
            mouseClick(view, view.width - 25, view.height / 2)
            compare(view.text.value, "rain")
        }
    }
}
