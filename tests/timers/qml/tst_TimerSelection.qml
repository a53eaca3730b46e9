import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Testing
import Lunavendrel.Timers

Item {
    id: scene
    width: 430
    height: 600

    TestCase {
    id: test
    name: "TimerSelection"
    when: windowShown

    ScreenEnvironment { id: environment }

    Component {
        id: selection
        TimerSelection {
            width: scene.width
            height: scene.height
        }
    }

    function rowsOf(view) {
        const list = findChild(view, "timerRows")
        list.forceLayout()
        const rows = []
        for (let i = 0; i < list.count; ++i)
            rows.push(list.itemAtIndex(i))
        return rows
    }

    function switchOf(row) {
        return findChild(row, "timerSwitch")
    }

    function cleanup() {
        environment.mixerEngine.selectedTimer = null
    }

    function test_1_noTimersShowsOnlyCloseAndNewTimer() {
        const view = createTemporaryObject(selection, scene)
        verify(findChild(view, "closeButton").visible)
        verify(findChild(view, "newTimerButton").visible)
        verify(!findChild(view, "editButton").visible)
        compare(findChild(view, "timerRows").count, 0)
    }

    function test_2_rowsNewestFirstWithNames() {
        environment.addTimer("old", 30)
        environment.addTimer("", 0)
        environment.addTimer("clock", 10, "Clock")
        const view = createTemporaryObject(selection, scene)
        verify(findChild(view, "editButton").visible)
        const names = rowsOf(view).map(row => row.object.safeName)
        compare(names, ["⎯⎯⎯", "clock", "old"])
    }

    // A switch used as a pointer or a screen reader does: the tap steps and
    // then the flip, once per use.
    function test_3_switches_data() {
        return [
            { tag: "click", use: control => mouseClick(control) },
            { tag: "screen reader's press", use: control => control.Accessible.pressAction() },
            { tag: "screen reader's toggle", use: control => control.Accessible.toggleAction() },
        ]
    }

    function test_3_switches(data) {
        const view = createTemporaryObject(selection, scene)
        const rows = rowsOf(view)
        const first = rows[0], second = rows[1]
        const events = environment.trackedEvents().length

        data.use(switchOf(first))
        compare(environment.mixerEngine.selectedTimer, first.object)
        verify(switchOf(first).checked)

        data.use(switchOf(second))
        compare(environment.mixerEngine.selectedTimer, second.object)
        verify(switchOf(second).checked)
        verify(!switchOf(first).checked)

        data.use(switchOf(second))
        compare(environment.mixerEngine.selectedTimer, null)
        verify(!switchOf(second).checked)

        const sent = environment.trackedEvents().slice(events)
        compare(sent.length, 3)
        compare(sent[2].event, "Selected Timer")
        compare(sent[2].properties["Date"], "nil")
    }

    // Reopened, only the chosen timer whose stored isOn is on shows on.
    function test_4_reopenShowsTheStoredSwitch() {
        let view = createTemporaryObject(selection, scene)
        const row = rowsOf(view)[1]
        const timer = row.object
        mouseClick(switchOf(row))
        view.destroy()
        view = createTemporaryObject(selection, scene)
        verify(switchOf(rowsOf(view)[1]).checked)
        timer.isOn = false
        view.destroy()
        view = createTemporaryObject(selection, scene)
        verify(!switchOf(rowsOf(view)[1]).checked)
        compare(environment.mixerEngine.selectedTimer, timer)
    }

    function test_5_editingDeletes() {
        const view = createTemporaryObject(selection, scene)
        const before = rowsOf(view).length
        const chosen = rowsOf(view)[0]
        mouseClick(switchOf(chosen))
        verify(!findChild(chosen, "deleteButton").visible)
        mouseClick(findChild(view, "editButton"))
        verify(view.isEditing)
        verify(findChild(chosen, "deleteButton").visible)

        mouseClick(findChild(chosen, "deleteButton"))
        compare(rowsOf(view).length, before - 1)
        compare(environment.mixerEngine.selectedTimer, null)
    }

    // The list in its sheet, as the mixer shows it.
    Component {
        id: listSheet
        Sheet {
            mediumDetent: true
            TimerSelection {}
        }
    }

    // The creation screen over the list's sheet keeps the keys and the mouse wheel: Tab
    // goes round its own controls, and its wheels turn one row a notch.
    function test_7_theCreationScreenTakesTheKeysAndTheWheel() {
        const sheet = createTemporaryObject(listSheet, scene)
        sheet.open()
        tryVerify(() => sheet.opened)
        const newTimer = findChild(sheet.contentItem, "newTimerButton")
        newTimer.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        let minutes = null
        tryVerify(() => (minutes = findChild(test.Window.window.contentItem, "minutesWheel")) !== null)
        waitForRendering(minutes)
        const row = minutes.currentIndex
        mouseWheel(minutes, minutes.width / 2, minutes.height / 2, 0, -120)
        tryCompare(minutes, "currentIndex", row + 1)
        for (let i = 0; i < 12; ++i) {
            keyClick(Qt.Key_Tab)
            verify(!newTimer.activeFocus, "Tab stays on the creation screen")
        }
    }

    function test_6_newTimerOpensCreationAndCloses() {
        const view = createTemporaryObject(selection, scene)
        const rowsBefore = rowsOf(view).length
        mouseClick(findChild(view, "newTimerButton"))
        let create = null
        tryVerify(() => (create = findChild(test.Window.window.contentItem, "createButton")) !== null)
        waitForRendering(create)
        mouseClick(create)
        compare(rowsOf(view).length, rowsBefore + 1)
        compare(rowsOf(view)[0].object.name, "05:00:00")
    }
}
}
