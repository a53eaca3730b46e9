import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Testing
import Lunavendrel.Timers

Item {
    id: scene
    width: 430
    height: 932

    TestCase {
    id: test
    name: "TimerCreation"
    when: windowShown

    ScreenEnvironment { id: environment }

    TimerListState {
        id: list
        managedObjectContext: environment.managedObjectContext
    }

    Component {
        id: creation
        TimerCreation {
            width: scene.width
            height: scene.height
        }
    }

    function newest() {
        gc()
        return list.timers.objectAt(0)
    }

    function test_createAtOnceStoresTheDefaults() {
        const screen = createTemporaryObject(creation, scene)
        const dismissed = createTemporaryObject(signalSpy, test, { target: screen, signalName: "dismiss" })
        const count = list.timers.count
        mouseClick(findChild(screen, "createButton"))
        compare(list.timers.count, count + 1)
        const timer = newest()
        compare(timer.name, "05:00:00")
        compare(timer.durationInSeconds, 18000)
        compare(timer.fadeOutDurationInSeconds, 60)
        compare(timer.timerAction, "Stop Sounds")
        compare(timer.timerType, "Countdown")
        compare(timer.timerDate, undefined)
        compare(dismissed.count, 1)
    }

    function test_closeStoresNothing() {
        const screen = createTemporaryObject(creation, scene)
        const dismissed = createTemporaryObject(signalSpy, test, { target: screen, signalName: "dismiss" })
        const count = list.timers.count
        mouseClick(findChild(screen, "closeAppOption"))
        mouseClick(findChild(screen, "closeButton"))
        compare(dismissed.count, 1)
        compare(list.timers.count, count)
    }

    // The kind and the action are each a choice of radio buttons that tell
    // a screen reader which one is chosen.
    function test_choicesTellWhichIsChosen() {
        const screen = createTemporaryObject(creation, scene)
        const choices = [["countdownSegment", "clockSegment"], ["stopSoundsOption", "closeAppOption"]]
        for (const [first, second] of choices) {
            const [chosen, other] = [findChild(screen, first), findChild(screen, second)]
            for (const option of [chosen, other])
                compare(option.Accessible.role, Accessible.RadioButton)
            verify(chosen.Accessible.checked && !other.Accessible.checked)
            mouseClick(other)
            verify(other.Accessible.checked && !chosen.Accessible.checked)
        }
    }

    // The wheels show the bound duration and write every turn back.
    function test_durationWheels() {
        const screen = createTemporaryObject(creation, scene)
        const hours = findChild(screen, "hoursWheel")
        const minutes = findChild(screen, "minutesWheel")
        compare(hours.currentIndex, 5)
        compare(minutes.currentIndex, 0)
        hours.currentIndex = 1
        minutes.currentIndex = 30
        compare(screen.creationState.durationInSeconds, 5400)
        screen.creationState.durationInSeconds = 2 * 3600 + 15 * 60
        compare(hours.currentIndex, 2)
        compare(minutes.currentIndex, 15)
        screen.creationState.durationInSeconds = 5400
        mouseClick(findChild(screen, "createButton"))
        compare(newest().name, "01:30:00")
    }

    // The mouse wheel and the keys turn the wheels as a drag does.
    function test_wheelAndKeysTurnTheWheels() {
        const screen = createTemporaryObject(creation, scene)
        const hours = findChild(screen, "hoursWheel")
        const minutes = findChild(screen, "minutesWheel")
        mouseWheel(minutes, minutes.width / 2, minutes.height / 2, 0, -120)
        tryVerify(() => minutes.currentIndex > 0, 5000, "the wheel turns on")
        tryCompare(screen.creationState, "durationInSeconds", 5 * 3600 + minutes.currentIndex * 60)

        // Up goes to the next number, as on a spin button.
        hours.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Up)
        compare(hours.currentIndex, 6)
        keyClick(Qt.Key_Home)
        compare(hours.currentIndex, 0)
        verify(screen.creationState.durationInSeconds < 3600, "the duration follows the keys")
    }

    function shown(wheel) {
        return wheel.texts[wheel.currentIndex]
    }

    // The wheels never give less than a minute: beside 0 hours the minutes
    // start at 1, and an hour turned to 0 over 0 minutes gives one minute.
    function test_durationWheelsLeastValueIsAMinute() {
        const screen = createTemporaryObject(creation, scene)
        const hours = findChild(screen, "hoursWheel")
        const minutes = findChild(screen, "minutesWheel")
        const turns = [
            [hours, 0, 60, "0", "1"],
            [minutes, 4, 300, "0", "5"],
            [hours, 1, 3900, "1", "5"],
            [minutes, 0, 3600, "1", "0"],
            [hours, 0, 60, "0", "1"],
        ]
        for (let i = 0; i < turns.length; ++i) {
            const [wheel, row, duration, hoursText, minutesText] = turns[i]
            wheel.currentIndex = row
            compare(screen.creationState.durationInSeconds, duration, "turn " + i)
            compare([shown(hours), shown(minutes)], [hoursText, minutesText], "turn " + i)
        }
        compare(minutes.texts[0], "1")
        mouseClick(findChild(screen, "createButton"))
        compare(newest().name, "00:01:00")
        compare(newest().durationInSeconds, 60)
    }

    function test_clockTimerStoresTheDate() {
        const screen = createTemporaryObject(creation, scene)
        mouseClick(findChild(screen, "clockSegment"))
        compare(findChild(screen, "clockSegment").opacity, 1.0)
        compare(findChild(screen, "countdownSegment").opacity, 0.5)
        verify(!findChild(screen, "hoursWheel").visible)
        const minute = findChild(screen, "clockMinuteWheel")
        minute.currentIndex = 45
        compare(screen.creationState.timerDate.getMinutes(), 45)
        const picked = screen.creationState.timerDate
        mouseClick(findChild(screen, "closeAppOption"))
        compare(findChild(screen, "closeAppOption").isSelected, true)
        compare(findChild(screen, "stopSoundsOption").isSelected, false)
        mouseClick(findChild(screen, "createButton"))
        const timer = newest()
        compare(timer.timerType, "Clock")
        compare(timer.timerAction, "Close App")
        compare(timer.durationInSeconds, 0)
        compare(timer.timerDate.getTime(), picked.getTime())
    }

    // Back to the countdown: its length goes in, not the time.
    function test_switchingKindsKeepsBoth() {
        const screen = createTemporaryObject(creation, scene)
        screen.creationState.durationInSeconds = 600
        mouseClick(findChild(screen, "clockSegment"))
        findChild(screen, "clockMinuteWheel").currentIndex = 10
        // Not as the second click of a double click.
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(findChild(screen, "countdownSegment"))
        compare(shown(findChild(screen, "hoursWheel")), "0")
        compare(shown(findChild(screen, "minutesWheel")), "10")
        mouseClick(findChild(screen, "createButton"))
        compare(newest().durationInSeconds, 600)
        compare(newest().timerDate, undefined)
    }

    function test_fadeRowOpensTheChoice() {
        const screen = createTemporaryObject(creation, scene)
        compare(findChild(screen, "fadeLabel").text, "1 minute")
        mouseClick(findChild(screen, "fadeOutRow"))
        const sheet = findChild(screen, "fadeOutSheet")
        tryVerify(() => sheet.opened)
        let options = []
        tryVerify(() => (options = findOptions(sheet.contentItem)).length === 7)
        mouseClick(options[1])
        compare(screen.creationState.fadeOutDurationInSeconds, 15)
        compare(findChild(screen, "fadeLabel").text, "15 seconds")
        verify(sheet.opened)
        mouseClick(findChild(sheet.contentItem, "backButton"))
        tryVerify(() => !sheet.visible)
    }

    // Like every sheet, the choice closes when swiped down from its top.
    function test_fadeSheetClosesWhenSwipedDown() {
        const screen = createTemporaryObject(creation, scene)
        mouseClick(findChild(screen, "fadeOutRow"))
        const sheet = findChild(screen, "fadeOutSheet")
        tryVerify(() => sheet.opened)
        const swiped = sheet.contentItem
        mousePress(swiped, 200, 40)
        for (let y = 50; y <= 400; y += 10)
            mouseMove(swiped, 200, y, -1, Qt.LeftButton)
        mouseRelease(swiped, 200, 400)
        tryVerify(() => !sheet.visible)
        compare(screen.creationState.fadeOutDurationInSeconds, 60)
    }

    function findOptions(item) {
        return AccessibleTree.all(item, node => node.objectName === "fadeOption")
    }

    Component {
        id: fadeSelection
        FadeOutSelection {
            width: scene.width
            height: scene.height
            creationState: TimerCreationState {}
        }
    }

    // The outline follows the bound value; one not in the list outlines nothing.
    function test_fadeOutline() {
        const view = createTemporaryObject(fadeSelection, scene)
        const options = findOptions(view)
        const outlined = () => options.filter(o => findChild(o, "outline").visible).map(o => o.accessibleName)
        compare(options.map(o => o.accessibleName),
                ["None", "15 seconds", "30 seconds", "1 minute", "2 minutes", "5 minutes", "10 minutes"])
        compare(outlined(), ["1 minute"])
        mouseClick(options[0])
        compare(view.creationState.fadeOutDurationInSeconds, 0)
        compare(outlined(), ["None"])
        mouseClick(options[0])
        compare(outlined(), ["None"])
        view.creationState.fadeOutDurationInSeconds = 45
        compare(outlined(), [])
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
}
