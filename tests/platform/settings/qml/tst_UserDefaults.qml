import QtQuick
import QtTest
import Lunavendrel.Settings

TestCase {
    id: testCase
    name: "UserDefaults"
    when: windowShown

    // Bindings of a screen: they must follow every writer of their keys.
    readonly property var lastUpdate: UserDefaults.lastSoundsUpdateDate.value
    readonly property bool showsBadge: !UserDefaults.didShowBedtimeReminderConfiguration.value
                                       && UserDefaults.appOpenCount.value > 3

    function init() {
        for (const key of ["lastSoundsUpdateDate", "appOpenCount", "didShowBedtimeReminderConfiguration",
                           "bedtimeReminderDays", "bedtimeReminderTime"])
            store.remove(key)
    }

    function test_aFractionalTimeReadsExactly() {
        store.setRaw("lastSoundsUpdateDate", 1759000000.25)
        verify(UserDefaults.lastSoundsUpdateDate.value === 1759000000.25)
        verify(testCase.lastUpdate === 1759000000.25)
    }

    function test_aMissingKeyIsNotAStoredZero() {
        verify(UserDefaults.lastSoundsUpdateDate.value === undefined)
        verify(testCase.lastUpdate === undefined)
        store.setRaw("lastSoundsUpdateDate", 0)
        verify(UserDefaults.lastSoundsUpdateDate.value === 0)
        verify(testCase.lastUpdate === 0)
        UserDefaults.lastSoundsUpdateDate.value = undefined
        verify(!store.contains("lastSoundsUpdateDate"))
        verify(testCase.lastUpdate === undefined)
    }

    function test_aWriteOnAnotherThreadReachesTheBinding() {
        store.syncFinishedAt(1759000000.25)
        tryVerify(() => testCase.lastUpdate === 1759000000.25)
    }

    function test_writesKeepTheDeclaredType() {
        UserDefaults.appOpenCount.value = 4
        compare(store.raw("appOpenCount"), 4)
        verify(testCase.showsBadge)
        ignoreWarning(/appOpenCount takes a whole number/)
        UserDefaults.appOpenCount.value = 4.5
        compare(store.raw("appOpenCount"), 4)
        UserDefaults.didShowBedtimeReminderConfiguration.value = true
        compare(store.raw("didShowBedtimeReminderConfiguration"), true)
        verify(!testCase.showsBadge)

        UserDefaults.bedtimeReminderTime.value = 1759000000.25
        verify(store.raw("bedtimeReminderTime") === 1759000000.25)
        ignoreWarning(/bedtimeReminderTime takes a number or undefined/)
        UserDefaults.bedtimeReminderTime.value = "22:00"
        verify(store.raw("bedtimeReminderTime") === 1759000000.25)
    }

    function test_anEmptyListOfDaysIsNotAMissingOne() {
        verify(UserDefaults.bedtimeReminderDays.value === undefined)
        UserDefaults.bedtimeReminderDays.value = []
        compare(store.raw("bedtimeReminderDays"), [])
        compare(UserDefaults.bedtimeReminderDays.value, [])
        UserDefaults.bedtimeReminderDays.value = ["Friday", "Monday"]
        compare(UserDefaults.bedtimeReminderDays.value, ["Friday", "Monday"])
        store.setRaw("bedtimeReminderDays", ["Friday", 2])
        verify(UserDefaults.bedtimeReminderDays.value === undefined)
    }
}
