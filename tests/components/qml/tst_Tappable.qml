import QtQuick
import QtQuick.Controls
import QtTest
import Lunavendrel.Components

// The shared tap target and the window's keys: focus, Enter/Space, the long
// press keys, the focus ring, scrolling into view, the arrows in a group and
// Escape over stacked sheets and pushed screens.
Item {
    id: scene
    width: 430
    height: 600

    Component {
        id: row
        Item {
            id: group
            property int taps: 0
            property int longPresses: 0
            property alias first: first
            property alias second: second
            property alias third: third
            width: 400
            height: 60
            Keys.onPressed: event => event.accepted = ArrowFocus.move(group, event.key)
            Tappable { id: first; x: 10; width: 80; height: 40; onTapped: group.taps++; onLongPressed: group.longPresses++ }
            Tappable { id: second; x: 150; width: 80; height: 40; hasLongPress: true; onTapped: group.taps++; onLongPressed: group.longPresses++ }
            Tappable { id: third; x: 290; width: 80; height: 40; enabled: false; onTapped: group.taps++ }
        }
    }

    // A switch and a button below the fold of a short scrolling list.
    Component {
        id: longList
        Flickable {
            id: list
            property alias first: top
            property alias button: button
            property alias toggle: toggle
            width: 400
            height: 200
            contentHeight: 1200
            Tappable { id: top; y: 10; width: 100; height: 40 }
            Tappable { id: button; y: 700; width: 100; height: 40 }
            ToggleSwitch { id: toggle; y: 1100 }
        }
    }

    // A list under a pinned bar at its top and a bar of its own at its bottom.
    Component {
        id: barredList
        Flickable {
            property alias first: top
            property alias low: low
            width: 400
            height: 300
            contentHeight: 1200
            CoveredEdges.top: 50
            CoveredEdges.bottom: 80
            Tappable { id: top; y: 10; width: 100; height: 40 }
            Tappable { id: low; y: 600; width: 100; height: 40 }
        }
    }

    // A control opening a sheet whose control opens another; the first
    // control of the scene comes before them.
    Component {
        id: openers
        Item {
            property alias first: first
            property alias opener: opener
            property alias inner: inner
            property alias lower: lower
            property alias upper: upper
            width: 400
            height: 500
            Tappable { id: first; width: 80; height: 40 }
            Tappable { id: opener; y: 60; width: 80; height: 40; onTapped: lower.open() }
            Sheet {
                id: lower
                Item {
                    implicitHeight: 300
                    Tappable { id: inner; width: 80; height: 40; onTapped: upper.open() }
                }
            }
            Sheet { id: upper; mediumDetent: true; Item { implicitHeight: 100 } }
        }
    }

    Component {
        id: stackedSheets
        Item {
            property alias lower: lower
            property alias upper: upper
            property alias cover: cover
            Sheet { id: lower; Item { implicitHeight: 300 } }
            Sheet { id: upper; mediumDetent: true; Item { implicitHeight: 100 } }
            Sheet { id: cover; fullScreenCover: true; Item { implicitHeight: 100 } }
        }
    }

    Component {
        id: navigation
        StackView {
            width: 400
            height: 500
            initialItem: Item {}
        }
    }

    Component { id: pushed; Item {} }

    TestCase {
        id: testCase
        name: "Tappable"
        when: windowShown

        function ringOf(control) {
            return findChild(control, "focusRing")
        }

        function test_keysActAsTheirGestures_data() {
            return [
                { tag: "Space", key: Qt.Key_Space, taps: 1, longPresses: 0 },
                { tag: "Enter", key: Qt.Key_Enter, taps: 1, longPresses: 0 },
                { tag: "Return", key: Qt.Key_Return, taps: 1, longPresses: 0 },
                { tag: "Menu", key: Qt.Key_Menu, taps: 0, longPresses: 1 },
                { tag: "Shift+F10", key: Qt.Key_F10, modifiers: Qt.ShiftModifier, taps: 0, longPresses: 1 },
                { tag: "F10 alone", key: Qt.Key_F10, taps: 0, longPresses: 0 },
                { tag: "a letter", key: Qt.Key_A, taps: 0, longPresses: 0 },
                { tag: "Menu without a long press", key: Qt.Key_Menu, onFirst: true, taps: 0, longPresses: 0 },
            ]
        }

        function test_keysActAsTheirGestures(data) {
            const group = createTemporaryObject(row, scene)
            const target = data.onFirst ? group.first : group.second
            target.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key, data.modifiers ?? Qt.NoModifier)
            compare(group.taps, data.taps)
            compare(group.longPresses, data.longPresses)
        }

        function test_tabSkipsDisabledAndTheRingFollowsTheKeyboardOnly() {
            const group = createTemporaryObject(row, scene)
            group.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(group.second.activeFocus)
            verify(ringOf(group.second).visible, "keyboard focus shows the ring")
            keyClick(Qt.Key_Tab)
            verify(!group.third.activeFocus, "a disabled control takes no focus")

            group.second.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Backtab)
            verify(group.second.activeFocus)
            mouseClick(group.second)
            compare(group.taps, 1)
            verify(!ringOf(group.second).visible, "a click leaves no ring")
            keyClick(Qt.Key_Space)
            compare(group.taps, 2)
            verify(ringOf(group.second).visible)
        }

        function test_aLongPressIsNoTap() {
            const group = createTemporaryObject(row, scene)
            mousePress(group.second)
            tryCompare(group, "longPresses", 1)
            mouseRelease(group.second)
            compare(group.taps, 0)
        }

        // Two clicks on two controls within the double-click interval are
        // two taps: the second is not taken for a double click.
        function test_quickClicksOnTwoControlsEachTap() {
            const group = createTemporaryObject(row, scene)
            mouseClick(group.first, 40, 20, Qt.LeftButton, Qt.NoModifier, 1)
            mouseClick(group.second, 40, 20, Qt.LeftButton, Qt.NoModifier, 1)
            compare(group.taps, 2)
        }

        function test_arrowsMoveWithinTheGroup() {
            const group = createTemporaryObject(row, scene)
            group.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Left)
            verify(group.first.activeFocus, "nothing lies to the left")
            keyClick(Qt.Key_Right)
            verify(group.second.activeFocus)
            keyClick(Qt.Key_Right)
            verify(group.second.activeFocus, "the disabled control is skipped")
            // The key helpers are the app's, not the script engine's.
            gc()
            keyClick(Qt.Key_Left)
            verify(group.first.activeFocus)
            verify(ringOf(group.first).visible)
        }

        function test_focusedControlsScrollIntoViewBeforeTheyTakeAKey() {
            const list = createTemporaryObject(longList, scene)
            list.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(list.button.activeFocus)
            verify(list.contentY + list.height >= list.button.y + list.button.height, "the button shows")
            verify(list.contentY <= list.button.y)

            gc()
            keyClick(Qt.Key_Tab)
            verify(list.toggle.activeFocus)
            verify(list.contentY + list.height >= list.toggle.y + list.toggle.height, "the switch shows")
            // Scrolled away after it took the focus, it comes back before Space flips it.
            list.contentY = 0
            verify(!list.toggle.checked)
            keyClick(Qt.Key_Space)
            verify(list.contentY + list.height >= list.toggle.y + list.toggle.height)
            verify(list.toggle.checked)
        }

        function test_focusedControlsStayClearOfTheViewsOwnBars() {
            const list = createTemporaryObject(barredList, scene)
            list.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(list.low.activeFocus)
            const bottom = list.low.y + list.low.height - list.contentY
            verify(bottom <= list.height - 80, `the control ends at ${bottom}, under the bottom bar`)
            // Back up the list: clear of the top bar.
            list.contentY = 700
            keyClick(Qt.Key_Tab)
            verify(list.first.activeFocus)
            compare(list.contentY, 0, "the first control brings the list's top")
            list.contentY = 700
            list.low.forceActiveFocus(Qt.TabFocusReason)
            verify(list.low.y - list.contentY >= 50, `the control starts at ${list.low.y - list.contentY}, under the top bar`)
        }

        function test_aClosedSheetGivesTheFocusBackToItsOpener() {
            const view = createTemporaryObject(openers, scene)
            view.opener.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(view.lower, "opened", true)
            view.inner.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(view.upper, "opened", true)

            keyClick(Qt.Key_Escape)
            tryCompare(view.upper, "visible", false)
            verify(view.inner.activeFocus, "the lower sheet's control has it back")
            keyClick(Qt.Key_Escape)
            tryCompare(view.lower, "visible", false)
            verify(view.opener.activeFocus, "the opener has it back")
            verify(ringOf(view.opener).visible)

            // Its opener hidden meanwhile, the first control below takes it.
            keyClick(Qt.Key_Space)
            tryCompare(view.lower, "opened", true)
            view.opener.visible = false
            keyClick(Qt.Key_Escape)
            tryCompare(view.lower, "visible", false)
            verify(view.first.activeFocus, "the first control has it")
        }

        function test_escapeClosesTheTopmostSheetOnly() {
            const sheets = createTemporaryObject(stackedSheets, scene)
            sheets.lower.open()
            sheets.upper.open()
            tryCompare(sheets.upper, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets.upper, "visible", false)
            verify(sheets.lower.visible, "the sheet under it stays")
            keyClick(Qt.Key_Escape)
            tryCompare(sheets.lower, "visible", false)

            // A sheet sliding away takes no Escape: it is meant for the one under it.
            sheets.lower.open()
            sheets.upper.open()
            tryCompare(sheets.upper, "opened", true)
            sheets.upper.close()
            verify(sheets.upper.exit.running)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets.lower, "visible", false)

            sheets.lower.open()
            sheets.cover.open()
            tryCompare(sheets.cover, "opened", true)
            keyClick(Qt.Key_Escape)
            verify(sheets.cover.visible, "a full-screen cover stays")
            verify(sheets.lower.visible, "nor does Escape reach under it")
            sheets.cover.close()
            sheets.lower.close()
            tryCompare(sheets.lower, "visible", false)
        }

        function test_escapePopsTheTopmostPushedScreenOnly() {
            const stack = createTemporaryObject(navigation, scene)
            stack.push(pushed, {}, StackView.Immediate)
            stack.push(pushed, {}, StackView.Immediate)
            compare(stack.depth, 3)
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 2)
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
            keyClick(Qt.Key_Escape)
            compare(stack.depth, 1, "the first screen stays")
        }
    }
}
