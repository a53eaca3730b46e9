import QtQuick
import QtTest
import Lunavendrel.App
import Lunavendrel.Components
import Lunavendrel.OnboardingTesting
import Lunavendrel.Settings
import Lunavendrel.Testing

TestCase {
    id: test

    name: "Onboarding"
    width: 430
    height: 932
    visible: true
    when: windowShown

    ScreenEnvironment { id: environment }
    OnboardingFixture { id: fixture }
    SignalSpy {
        id: suggestionWanted
        signalName: "notificationSuggestionWanted"
    }

    Component {
        id: onboarding
        Onboarding {
            property int reviewRequests: 0
            width: test.width
            height: test.height
            onboardingState: fixture.makeOnboardingState()
            onReviewRequested: ++reviewRequests
        }
    }

    function init() {
        // Lets the steps still due from earlier functions' timelines run out.
        fixture.advance(10)
        UserDefaults.isFirstLaunch.value = true
        UserDefaults.isHapticTouchEnabled.value = true
        fixture.isPermissionNotDetermined = true
        environment.clearRecords()
        suggestionWanted.clear()
    }

    function eventNames() {
        return environment.trackedEvents().map(record => record.event)
    }

    function show() {
        const view = createTemporaryObject(onboarding, test)
        verify(view)
        return view
    }

    function tap(view, name) {
        const control = findChild(view, name)
        verify(control, name)
        verify(control.visible, name + " is showing")
        mouseClick(control)
    }

    // A tap where the control is drawn, whether or not it takes taps now.
    function tapPlace(view, name) {
        const control = findChild(view, name)
        verify(control, name)
        mouseClick(control)
    }

    // Walks to the last page, past each page's pause.
    function reachLastPage(view) {
        for (let page = 1; page < 3; ++page) {
            fixture.advance(0.5)
            tap(view, "next")
            compare(view.onboardingState.pageIndex, page)
        }
        fixture.advance(0.5)
    }

    function test_appearEndsTheFirstLaunchAndSeesPageOne() {
        const view = show()
        compare(UserDefaults.isFirstLaunch.value, false)
        compare(eventNames(), ["Seen Onboarding Benefit 1"])
        compare(view.onboardingState.pageIndex, 0)
        verify(!view.onboardingState.isShowingSkipButton)
        // The arrow is drawn; its touch area waits for the page's pause.
        verify(findChild(view, "next").parent.visible)
        verify(!findChild(view, "getStarted").parent.visible)
        verify(!findChild(view, "next").visible)
    }

    function test_skipWaitsForItsFadeIn_data() {
        return [
            { tag: "permission never asked", notDetermined: true },
            { tag: "permission decided", notDetermined: false },
        ]
    }

    function test_skipWaitsForItsFadeIn(data) {
        fixture.isPermissionNotDetermined = data.notDetermined
        const view = show()
        suggestionWanted.target = view.onboardingState
        tapPlace(view, "skip")
        fixture.advance(1.4)
        verify(!findChild(view, "skip").visible)
        tapPlace(view, "skip")
        verify(!view.onboardingState.isCompleted)
        compare(view.isFirstLaunch, true)

        fixture.advance(0.1)
        tap(view, "skip")
        verify(view.onboardingState.isCompleted)
        compare(view.isFirstLaunch, false)
        compare(view.reviewRequests, 1)
        compare(environment.haptics(), [])
        compare(eventNames(), ["Seen Onboarding Benefit 1"])

        fixture.advance(0.6)
        compare(suggestionWanted.count, 0)
        fixture.advance(0.1)
        compare(suggestionWanted.count, data.notDetermined ? 1 : 0)
    }

    function test_eachPagePausesTheArrowButNotSkip() {
        const view = show()
        verify(!findChild(view, "next").visible)
        tapPlace(view, "next")
        compare(view.onboardingState.pageIndex, 0)

        fixture.advance(0.5)
        tap(view, "next")
        tapPlace(view, "next")
        compare(view.onboardingState.pageIndex, 1)
        compare(environment.haptics(), ["light"])

        fixture.advance(1.5)
        tap(view, "next")
        compare(view.onboardingState.pageIndex, 2)
        verify(view.onboardingState.isInCoolDown)
        tap(view, "skip")
        verify(view.onboardingState.isCompleted)
        compare(eventNames(), ["Seen Onboarding Benefit 1", "Seen Onboarding Benefit 2", "Seen Onboarding Benefit 3"])
    }

    function test_lastPageShowsGetStartedInTheSameRow_data() {
        return [
            { tag: "haptics on", haptics: true, expected: ["light", "light", "light"] },
            { tag: "haptics off", haptics: false, expected: [] },
        ]
    }

    function test_lastPageShowsGetStartedInTheSameRow(data) {
        UserDefaults.isHapticTouchEnabled.value = data.haptics
        const view = show()
        const row = findChild(view, "buttonRow")
        // The row takes the hidden label's height at the first layout.
        tryCompare(row, "height", view.buttonsHeight)
        const rowHeight = row.height
        verify(rowHeight > findChild(view, "next").height)

        const dots = findChild(view, "pageDots").children
        compare([dots[0].opacity, dots[1].opacity, dots[2].opacity], [1, 0.1, 0.1])
        reachLastPage(view)
        verify(!findChild(view, "next").parent.visible)
        verify(findChild(view, "getStarted").visible)
        compare([dots[0].opacity, dots[1].opacity, dots[2].opacity], [1, 1, 1])
        waitForRendering(view)
        compare(row.height, rowHeight)
        compare(eventNames(), ["Seen Onboarding Benefit 1", "Seen Onboarding Benefit 2", "Seen Onboarding Benefit 3"])

        tap(view, "getStarted")
        verify(view.onboardingState.isCompleted)
        compare(environment.haptics(), data.expected)
    }

    // Enter alone walks the pages: the focus waits through each pause on the row and
    // goes from the arrow to "Get Started", whose ring follows its rounded shape.
    function test_theKeyboardStaysOnTheButtonRow() {
        const view = show()
        const next = findChild(view, "next")
        const getStarted = findChild(view, "getStarted")
        for (let page = 1; page < 3; ++page) {
            fixture.advance(0.5)
            tryVerify(() => next.activeFocus, 1000, "the arrow has the focus on page " + page)
            keyClick(Qt.Key_Return)
            compare(view.onboardingState.pageIndex, page)
        }
        fixture.advance(0.5)
        tryVerify(() => getStarted.activeFocus, 1000, "Get Started has the focus")
        compare(findChild(getStarted, "focusRing").radius - 5, getStarted.parent.radius)
        compare(findChild(next, "focusRing").radius - 5, next.parent.radius)
        keyClick(Qt.Key_Return)
        verify(view.onboardingState.isCompleted)
    }

    function test_aSecondTapDuringTheFadeCompletesOnce() {
        const view = show()
        reachLastPage(view)
        fixture.advance(1.5)
        const reads = fixture.permissionReads
        tap(view, "getStarted")
        verify(!findChild(view, "getStarted").visible)
        tapPlace(view, "getStarted")
        tapPlace(view, "skip")
        fixture.advance(0.7)
        compare(view.reviewRequests, 1)
        compare(fixture.permissionReads, reads + 1)
        verify(!view.enabled)
        tryCompare(view, "opacity", 0)
    }
}
