import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Engagement
import Lunavendrel.Settings
import Lunavendrel.Testing

// The suggestion sheet as the root view presents it: only its buttons send
// events; the close button and a swipe (the sheet's own close) send none.
TestCase {
    id: testCase

    name: "NotificationSuggestion"
    width: 430
    height: 932
    visible: true
    when: windowShown

    ScreenEnvironment { id: environment }

    Component {
        id: sheetWithSuggestion
        Sheet {
            id: sheet
            adaptSheetHeight: true
            NotificationSuggestion {
                isShowing: sheet.visible
                onIsShowingChanged: if (!isShowing) sheet.close()
            }
        }
    }

    function present() {
        environment.clearRecords()
        const sheet = createTemporaryObject(sheetWithSuggestion, testCase)
        sheet.open()
        tryVerify(function () { return sheet.opened })
        return sheet
    }

    function tap(name) {
        tryVerify(() => AccessibleTree.named(testCase.Window.window.contentItem, name) !== null, 5000, name)
        mouseClick(AccessibleTree.named(testCase.Window.window.contentItem, name))
    }

    function test_presentationRecordsItsTime() {
        UserDefaults.lastDateNotificationSuggestionSheetWasShown.value = undefined
        present()
        verify(UserDefaults.lastDateNotificationSuggestionSheetWasShown.value !== undefined)
        verify(Math.abs(UserDefaults.lastDateNotificationSuggestionSheetWasShown.value - Date.now() / 1000) < 60)
    }

    function test_maybeLaterSendsItsEventAndCloses() {
        const sheet = present()
        tap("Maybe Later")
        tryVerify(function () { return !sheet.visible })
        compare(environment.trackedEvents().length, 1)
        compare(environment.trackedEvents()[0].event, "Dismissed Notifications Suggestion Sheet")
    }

    function test_closeButtonAndSwipeSendNoEvent() {
        let sheet = present()
        tap("Close")
        tryVerify(function () { return !sheet.visible })
        sheet = present()
        sheet.close()   // where a downward swipe ends
        tryVerify(function () { return !sheet.visible })
        compare(environment.trackedEvents(), [])
    }
}
