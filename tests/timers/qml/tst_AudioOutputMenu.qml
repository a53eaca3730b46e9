import QtQuick
import QtTest
import Lunavendrel.Testing
import Lunavendrel.Timers

// The audio-output button's list of the sound server's outputs: a choice
// closes it, and the output the mix plays on stays checked, also after a
// click on that very entry. (A choice that moves the mix is an end-to-end
// flow: the test engine renders offline.)
Item {
    id: scene
    width: 430
    height: 600

    ScreenEnvironment { id: environment }

    Component {
        id: button
        AirPlayView { x: 100; y: 40; width: 24; height: 24 }
    }

    TestCase {
        name: "AudioOutputMenu"
        when: windowShown

        function opened(view) {
            const menu = findChild(view, "outputsMenu")
            mouseClick(view)
            tryCompare(menu, "opened", true)
            tryVerify(() => menu.count > 0, 5000, "the session's sound server offers an output")
            return menu
        }

        function test_aChoiceClosesTheMenu_data() {
            return [
                { tag: "click", choose: item => mouseClick(item) },
                { tag: "Enter", choose: item => {
                    while (!item.highlighted)
                        keyClick(Qt.Key_Down)
                    keyClick(Qt.Key_Return)
                } },
            ]
        }

        function test_aChoiceClosesTheMenu(data) {
            const view = createTemporaryObject(button, scene)
            const menu = opened(view)
            const chosen = menu.itemAt(0)
            verify(chosen.checked)
            data.choose(chosen)
            tryCompare(menu, "visible", false)
            compare(chosen.checked, true, "still the output the mix plays on")
            compare(opened(view).itemAt(0).checked, true)
        }
    }
}
