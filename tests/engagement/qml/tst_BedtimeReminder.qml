import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Engagement
import Lunavendrel.Settings
import Lunavendrel.Testing

Item {
    id: scene
    width: 430
    height: 932

    ScreenEnvironment { id: environment }

    Component {
        id: screen
        BedtimeReminder { anchors.fill: parent }
    }

    // The consent dialog's part: answers with `answer` when asked.
    Connections {
        id: consentPresenter
        property bool answer: true
        property int requests: 0
        target: NotificationCenter
        function onConsentRequested() {
            ++requests
            NotificationCenter.answerConsent(answer)
        }
    }

    SignalSpy {
        id: appSettingsRequests
        target: NotificationCenter
        signalName: "appSettingsRequested"
    }

    TestCase {
        id: test
        name: "BedtimeReminder"
        when: windowShown

        function init() {
            UserDefaults.bedtimeReminderTime.value = undefined
            UserDefaults.bedtimeReminderDays.value = undefined
            UserDefaults.isBedtimeReminderActive.value = false
            UserDefaults.didShowBedtimeReminderConfiguration.value = false
            UserDefaults.appOpenCount.value = 0
            environment.removeAllPendingNotificationRequests()
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.NotDetermined)
            consentPresenter.requests = 0
            appSettingsRequests.clear()
            environment.clearRecords()
        }

        function show() {
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            return view
        }

        function pendingIdentifiers() {
            return environment.pendingNotificationRequests().map(request => request.identifier)
        }

        function reminderSwitch(view) {
            return findChild(view, "reminderSwitch")
        }

        function test_tappingTheOnlySelectedChipSwitchesTheReminderOff() {
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.Authorized)
            UserDefaults.bedtimeReminderDays.value = ["Monday"]
            UserDefaults.isBedtimeReminderActive.value = true
            const view = show()
            compare(pendingIdentifiers(), ["Monday"])
            const monday = findChild(view, "day.Monday")
            verify(monday.isSelected)

            mouseClick(monday)

            verify(!reminderSwitch(view).checked)
            compare(UserDefaults.isBedtimeReminderActive.value, false)
            compare(UserDefaults.bedtimeReminderDays.value, [])
            tryVerify(() => pendingIdentifiers().length === 0)
            compare(environment.haptics(), ["light"])
            verify(!monday.isSelected)
            compare(findChild(view, "timeRow").parent.opacity, 0.5)
        }

        function test_switchingOnWhileDeniedShowsTheAlertAndGoToSettingsOpensTheDialog() {
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.Denied)
            const view = show()
            const alert = findChild(view, "alertSheet")

            mouseClick(reminderSwitch(view))

            tryVerify(() => alert.opened)
            verify(!reminderSwitch(view).checked)
            compare(UserDefaults.isBedtimeReminderActive.value, false)
            compare(consentPresenter.requests, 0)

            mouseClick(alert.content.rightButton)
            compare(appSettingsRequests.count, 1)
            tryVerify(() => !alert.visible)
        }

        function test_allowingTheFirstRequestSchedulesTheChosenDays() {
            UserDefaults.bedtimeReminderDays.value = ["Friday"]
            consentPresenter.answer = true
            const view = show()

            mouseClick(reminderSwitch(view))

            tryCompare(consentPresenter, "requests", 1)
            tryVerify(() => pendingIdentifiers().length === 1)
            const request = environment.pendingNotificationRequests()[0]
            compare(request.identifier, "Friday")
            compare(request.weekday, 6)
            compare([request.hour, request.minute, request.second], [22, 0, 0])
            verify(reminderSwitch(view).checked)
        }

        function test_leavingSendsTheEventOnlyWhileOn_data() {
            return [
                { tag: "on", isActive: true, events: 2 },
                { tag: "off", isActive: false, events: 0 },
            ]
        }

        function test_leavingSendsTheEventOnlyWhileOn(data) {
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.Authorized)
            UserDefaults.isBedtimeReminderActive.value = data.isActive
            for (let visit = 0; visit < 2; ++visit)
                show().destroy()
            wait(0)

            const events = environment.trackedEvents().filter(event => event.event === "Enabled Bedtime Reminder")
            compare(events.length, data.events)
            for (const event of events)
                compare(event.properties, { "Time": "10:00 PM" })
        }

        function test_openingClearsTheProfileBadge() {
            UserDefaults.appOpenCount.value = 4
            const badgeCount = () => environment.tabBarController.profileBadgeCount(
                UserDefaults.didShowBedtimeReminderConfiguration.value, UserDefaults.appOpenCount.value)
            compare(badgeCount(), 1)
            show()
            compare(UserDefaults.didShowBedtimeReminderConfiguration.value, true)
            compare(badgeCount(), 0)
        }

        function test_thePickedTimeReplacesTheRequests() {
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.Authorized)
            UserDefaults.bedtimeReminderDays.value = ["Tuesday", "Thursday"]
            UserDefaults.isBedtimeReminderActive.value = true
            const view = show()

            mouseClick(findChild(view, "timeRow"))
            const sheet = findChild(view, "timePickerSheet")
            tryVerify(() => sheet.opened)
            compare(environment.haptics(), ["light"])

            findChild(sheet.content, "hours").currentIndex = 9
            findChild(sheet.content, "minutes").currentIndex = 30

            tryCompare(findChild(view, "timeText"), "text", "9:30 PM")
            const requests = environment.pendingNotificationRequests()
            compare(requests.map(request => [request.identifier, request.hour, request.minute]),
                    [["Tuesday", 21, 30], ["Thursday", 21, 30]])
        }

        SignalSpy { id: timeChanges; signalName: "selectedTimeAsDateChanged" }

        function openTimePicker(view) {
            mouseClick(findChild(view, "timeRow"))
            const sheet = findChild(view, "timePickerSheet")
            tryVerify(() => sheet.opened)
            return sheet.content
        }

        function isAtRest(wheel) {
            return !wheel.moving && Math.abs(wheel.currentItem.Tumbler.displacement) < 0.001
        }

        function hourText(hour) {
            return (hour % 12 === 0 ? 12 : hour % 12) + ":00 " + (hour < 12 ? "AM" : "PM")
        }

        // A drag or a flick passes several hours, a step moves one row; each
        // replaces the requests once, for the row the wheel comes to rest on.
        function test_aTurnedWheelReschedulesOnceAtRest_data() {
            return [
                // The release comes after a pause: no flick, only the snap.
                { tag: "drag", releaseDelay: 300 },
                { tag: "flick", releaseDelay: -1 },
            ]
        }

        function test_aTurnedWheelReschedulesOnceAtRest(data) {
            environment.setNotificationAuthorizationStatus(NotificationAuthorization.Authorized)
            UserDefaults.bedtimeReminderDays.value = ["Tuesday"]
            UserDefaults.isBedtimeReminderActive.value = true
            const view = show()
            const picker = openTimePicker(view)
            const hours = findChild(picker, "hours")
            const minutes = findChild(picker, "minutes")
            tryVerify(() => isAtRest(hours) && isAtRest(minutes))
            compare(hours.currentIndex, 10)
            timeChanges.target = view.reminder
            timeChanges.clear()

            // Down by four rows and a little. The events carry their own
            // times, so the flick's speed is the same on a loaded machine.
            const x = hours.width / 2
            const y = hours.height / 4
            const rows = 4.2 * hours.height / hours.visibleItemCount
            mousePress(hours, x, y)
            for (let step = 1; step <= 12; ++step)
                mouseMove(hours, x, y + step * rows / 12, 5)
            verify(hours.moving)
            mouseRelease(hours, x, y + rows, Qt.LeftButton, Qt.NoModifier, data.releaseDelay)
            tryVerify(() => isAtRest(hours) && timeChanges.count > 0, 10000)

            compare(timeChanges.count, 1)
            verify(hours.currentIndex <= 7, "passed several rows: " + hours.currentIndex)
            const hour = hours.currentIndex + 12
            compare(findChild(view, "timeText").text, hourText(hour))
            compare(environment.pendingNotificationRequests().map(request => [request.identifier, request.hour]),
                    [["Tuesday", hour]])

            for (let step = 1; step <= 2; ++step) {
                minutes.currentIndex = step
                tryVerify(() => isAtRest(minutes) && timeChanges.count > step, 5000)
                compare(timeChanges.count, 1 + step)
            }
            compare(environment.pendingNotificationRequests().map(request => [request.hour, request.minute]),
                    [[hour, 2]])
            compare(UserDefaults.bedtimeReminderTime.value, view.reminder.selectedTimeAsDate.getTime() / 1000)
        }

        function test_chipsReadTheirInitials() {
            const view = show()
            const initials = view.reminder.allDays.map(day => findChild(findChild(view, "day." + day), "letter").text)
            compare(initials, ["S", "M", "T", "W", "T", "F", "S"])
        }
    }
}
