import QtQuick
import QtTest
import Lunavendrel.Components

// Texts given to the components are shown as they are, never read as markup,
// and a screen reader finds each under its own words.
Item {
    id: scene
    width: 430
    height: 600

    TestCase {
        id: testCase
        name: "VerbatimTexts"
        when: windowShown

        readonly property string markup: "<b>Rain</b> & <i>thunder</i>"

        Component {
            id: alert
            AlertView {
                width: 430
                title: testCase.markup
                text: testCase.markup
                rightButton: AlertViewButton { text: testCase.markup }
            }
        }
        Component {
            id: listItem
            ListItemView { width: 390; title: testCase.markup; additionalText: testCase.markup }
        }
        Component {
            id: toggle
            ToggleView { width: 390; title: testCase.markup; description: testCase.markup }
        }
        Component {
            id: footnote
            FootnoteView { width: 390; text: testCase.markup }
        }
        Component {
            id: search
            SearchField { width: 390; emptyStateText: testCase.markup }
        }

        function texts(item) {
            let found = item.textFormat !== undefined && item.text === testCase.markup ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(texts(item.children[i]))
            return found
        }

        function test_textsArePlain_data() {
            return [
                { tag: "AlertView", component: alert, count: 3 },
                { tag: "ListItemView", component: listItem, count: 2 },
                { tag: "ToggleView", component: toggle, count: 2 },
                { tag: "FootnoteView", component: footnote, count: 1 },
                { tag: "SearchField", component: search, count: 1 },
            ]
        }

        function test_textsArePlain(data) {
            const view = createTemporaryObject(data.component, scene)
            const shown = texts(view)
            compare(shown.length, data.count)
            for (const text of shown) {
                compare(text.textFormat, Text.PlainText)
                compare(text.Accessible.role, Accessible.StaticText)
                compare(text.Accessible.name, testCase.markup)
            }
        }
    }
}
