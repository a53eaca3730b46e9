import QtQuick
import QtQuick.Layouts
import QtTest
import Lunavendrel.Components

// A dialog keeps the keyboard to itself: its preferred choice has the focus as
// it opens, Tab goes round its choices, Escape answers as its dismissing choice
// does, and the control behind it that had the focus takes no key.
Item {
    id: scene
    width: 430
    height: 600

    Component {
        id: screen
        Item {
            id: content
            property alias behind: behind
            property alias dialog: dialog
            property var answers: []
            anchors.fill: parent

            Tappable { id: behind; width: 100; height: 40; onTapped: content.answers.push("behind") }

            DialogFrame {
                id: dialog
                title: "Keep the change?"
                function answer(choice) {
                    content.answers.push(choice)
                    close()
                }
                Item { implicitHeight: 20 }
                choices: [
                    DialogChoice { text: "Discard"; isDismissing: true; onChosen: dialog.answer("discard") },
                    DialogChoice { text: "Keep"; isPreferred: true; onChosen: dialog.answer("keep") }
                ]
            }
        }
    }

    TestCase {
        name: "DialogFrame"
        when: windowShown

        function test_keysStayInTheDialog_data() {
            return [
                { tag: "Enter on the preferred choice", keys: [Qt.Key_Return], answer: "keep" },
                { tag: "Tab to the other choice", keys: [Qt.Key_Tab, Qt.Key_Space], answer: "discard" },
                { tag: "Tab round both choices", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Return], answer: "keep" },
                { tag: "Escape", keys: [Qt.Key_Escape], answer: "discard" },
            ]
        }

        function test_keysStayInTheDialog(data) {
            const view = createTemporaryObject(screen, scene)
            view.behind.forceActiveFocus(Qt.TabFocusReason)
            view.dialog.open()
            tryVerify(() => view.dialog.opened)
            verify(!view.behind.activeFocus)
            compare(view.dialog.background.parent.title, "Keep the change?")
            for (const key of data.keys)
                keyClick(key)
            tryVerify(() => !view.dialog.visible)
            compare(view.answers, [data.answer])
        }
    }
}
