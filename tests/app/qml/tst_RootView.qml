import QtQuick
import QtTest
import Lunavendrel.App
import Lunavendrel.AppTesting
import Lunavendrel.Components
import Lunavendrel.Engagement
import Lunavendrel.Settings
import Lunavendrel.Testing

TestCase {
    id: testCase

    name: "RootView"
    width: 430
    height: 932
    visible: true
    when: windowShown

    RootViewFixture { id: fixture }
    // The screens' surroundings, made after the fixture: its data root is the one both use.
    ScreenEnvironment { id: environment }

    Component {
        id: rootView
        RootView {
            width: testCase.width
            height: testCase.height
            state: fixture.state
        }
    }

    // As the app does: the mixer-bar rule follows the selection.
    Connections {
        target: environment.mixerEngine
        function onSelectedSoundsChanged() {
            fixture.state.updateMixerBarVisibility(environment.mixerEngine.selectedSounds.length)
        }
    }

    // Popups live in the window's overlay, outside the view's own tree.
    function findAnywhere(name) {
        return AccessibleTree.named(testCase.Window.window.contentItem, name)
    }

    function tap(name) {
        const item = findAnywhere(name)
        verify(item, name)
        mouseClick(item)
    }

    // The view of a later launch once the screen of its tab is built and the
    // splash has gone: that screen is built after the view, behind the
    // splash, and shows as the splash leaves.
    function createBuiltRootView() {
        const view = createTemporaryObject(rootView, testCase)
        tryCompare(findChild(view, "tabScreen"), "status", Loader.Ready)
        fixture.advance(6)
        return view
    }

    // A later launch shows the splash before the first screen is built; the
    // first launch builds it at once, under the onboarding.
    function test_theFirstScreenOfALaterLaunchIsBuiltAfterTheView_data() {
        return [
            { tag: "later launch", opens: 6, builtAtOnce: false },
            { tag: "first launch", opens: 0, builtAtOnce: true }
        ]
    }

    function test_theFirstScreenOfALaterLaunchIsBuiltAfterTheView(data) {
        fixture.launch(data.opens)
        // More chips than the row shows.
        for (let i = 0; i < 12; ++i)
            environment.addSound("Sound " + i, "sound").categories = ["category " + i]
        const view = createTemporaryObject(rootView, testCase)
        const screen = findChild(view, "tabScreen")
        compare(screen.status === Loader.Ready, data.builtAtOnce)
        if (!data.builtAtOnce)
            verify(findChild(view, "splash"), "the splash is up while the screen is built")
        tryCompare(screen, "status", Loader.Ready)
        verify(screen.item)
        if (data.builtAtOnce)
            return
        // The chip row, built in slices too, still opens at its first chip.
        const chips = findChild(screen.item, "chipRow")
        verify(chips)
        tryVerify(() => chips.itemAtIndex(0) !== null)
        compare(chips.contentX, -chips.leftMargin)
    }

    function test_firstLaunchShowsTheOnboardingAndEndsOnTheSoundsTab() {
        fixture.launch(0)
        const view = createTemporaryObject(rootView, testCase)
        verify(AccessibleTree.named(view, "Easily Fall Asleep"))
        compare(fixture.setting("appOpenCount"), 1)
        compare(fixture.setting("isFirstLaunch"), false)
        compare(fixture.tabBarController.selectedTab, Tab.Profile)
        fixture.advance(0.1)
        compare(fixture.tabBarController.selectedTab, Tab.Sounds)
        fixture.advance(10)
        verify(!fixture.state.isShowingRateOurAppSheet)
        verify(!findAnywhere("Enjoying your experience?"))

        // The tabs and the tab bar below are out of the scene, and of what
        // a screen reader reads, until the onboarding goes.
        verify(!findAnywhere("Profile"), "the tab bar under the onboarding")
        verify(!AccessibleTree.named(view, "Sounds"), "the Sounds tab under the onboarding")
        tap("Skip")
        tryVerify(function () { return !AccessibleTree.named(view, "Easily Fall Asleep") }, 3000)
        tap("Profile")
        compare(fixture.tabBarController.selectedTab, Tab.Profile)
    }

    // The open is counted as the view comes on screen, before the onboarding
    // marks the first launch done: a first launch closed right then still
    // makes the next one the second open.
    function test_theFirstOpenIsCountedBeforeTheOnboardingMarksTheLaunchDone() {
        fixture.launch(0)
        let opensWhenMarked = null
        const marked = () => {
            if (!UserDefaults.isFirstLaunch.value)
                opensWhenMarked = fixture.setting("appOpenCount")
        }
        UserDefaults.isFirstLaunch.valueChanged.connect(marked)
        createTemporaryObject(rootView, testCase)
        UserDefaults.isFirstLaunch.valueChanged.disconnect(marked)
        compare(opensWhenMarked, 1)
    }

    function test_skipEndsTheOnboardingWithTheSuggestionAndNoPage_data() {
        return [
            { tag: "permission never asked", notDetermined: true },
            { tag: "permission decided", notDetermined: false },
        ]
    }

    function test_skipEndsTheOnboardingWithTheSuggestionAndNoPage(data) {
        fixture.launch(0)
        fixture.isPermissionNotDetermined = data.notDetermined
        const view = createTemporaryObject(rootView, testCase)
        fixture.advance(1.5)
        tap("Skip")
        verify(!fixture.state.isFirstLaunch)
        // An unasked review request opens nothing on the desktop.
        compare(fixture.openedAddresses, [])
        // Still on screen while it fades, the splash never comes.
        verify(AccessibleTree.named(view, "Easily Fall Asleep"))
        verify(!AccessibleTree.named(view, "Sleep better than ever."))
        tryVerify(function () { return !AccessibleTree.named(view, "Easily Fall Asleep") }, 3000)
        verify(!fixture.state.isShowingNotificationSuggestionSheet)

        // The check is due 0.7 s after the tap, after the view has gone.
        fixture.advance(0.7)
        compare(fixture.state.isShowingNotificationSuggestionSheet, data.notDetermined)
        compare(fixture.openedAddresses, [])
        verify(!AccessibleTree.named(view, "Sleep better than ever."))
    }

    // A save that fails is told in one alert with the error, and the change
    // stays for the next save, which writes it.
    function test_aFailedSaveIsToldAndTheNextSaveWritesTheChange() {
        fixture.launch(6)
        createBuiltRootView()
        const context = environment.managedObjectContext
        const mix = context.insert("Mix")
        mix.name = "Beach"
        environment.setDiskFull(true)
        const saved = context.save()
        environment.setDiskFull(false)
        verify(!saved)
        tryVerify(() => findAnywhere("Couldn't Save") !== null)
        verify(context.saveError !== "")
        verify(findAnywhere(context.saveError), "the alert says why: " + context.saveError)
        compare(environment.storedNames("Mix"), [])
        tap("OK")
        tryVerify(() => findAnywhere("Couldn't Save") === null)
        verify(context.save())
        compare(environment.storedNames("Mix"), ["Beach"])
        context.deleteObject(mix)
        verify(context.save())
    }

    // A settings write that fails is told as a failed save is; the new
    // value holds for the run, and the next write puts it on the disk.
    function test_aFailedSettingsWriteIsToldAndTheNextWritesIt_data() {
        return [
            { tag: "Haptic Touch, then the layout", failing: "haptic" },
            { tag: "the layout, then Haptic Touch", failing: "layout" },
        ]
    }

    function test_aFailedSettingsWriteIsToldAndTheNextWritesIt(data) {
        fixture.launch(6)
        UserDefaults.isHapticTouchEnabled.value = true
        UserDefaults.preferredSoundsLayout.value = "hanged"
        createBuiltRootView()
        tap("Profile")
        // The screen of a tab is built on its first visit.
        const hapticSwitch = () => AccessibleTree.first(testCase.Window.window.contentItem,
                                                         item => item.objectName === "toggle"
                                                         && item.Accessible.name === "Haptic Touch")
        tryVerify(() => hapticSwitch() !== null)
        const changes = {
            haptic: () => mouseClick(hapticSwitch()),
            layout: () => tap("Listed"),
        }
        environment.setDiskFull(true)
        changes[data.failing]()
        environment.setDiskFull(false)

        tryVerify(() => findAnywhere("Couldn't Save") !== null)
        verify(AccessibleTree.first(testCase.Window.window.contentItem,
                                    item => String(item.Accessible.name).indexOf("settings.json") >= 0),
               "the alert says why")
        compare(fixture.storedSetting("isHapticTouchEnabled"), true)
        compare(fixture.storedSetting("preferredSoundsLayout"), "hanged")
        const shown = data.failing === "haptic"
            ? !hapticSwitch().checked
            : UserDefaults.preferredSoundsLayout.value === "listed"
        verify(shown, "the new state holds for the run")
        tap("OK")
        tryVerify(() => findAnywhere("Couldn't Save") === null)

        changes[data.failing === "haptic" ? "layout" : "haptic"]()
        compare(fixture.storedSetting("isHapticTouchEnabled"), false)
        compare(fixture.storedSetting("preferredSoundsLayout"), "listed")
        verify(findAnywhere("Couldn't Save") === null)
    }

    // The Sounds screen is kept between visits; what the store gained
    // meanwhile shows on the return, its chip collected anew.
    function test_tabSwitchKeepsTheSoundsScreenCurrent() {
        fixture.launch(6)
        const view = createBuiltRootView()
        const sounds = AccessibleTree.named(view, "Sounds")
        verify(sounds)
        tap("Mixes")
        compare(fixture.tabBarController.selectedTab, Tab.Mixes)
        verify(AccessibleTree.named(view, "Create a Mix"))
        verify(!sounds.visible)
        environment.addSound("Brand New Sound", "sound").categories = ["brand new category"]
        tap("Sounds")
        compare(fixture.tabBarController.selectedTab, Tab.Sounds)
        compare(AccessibleTree.named(view, "Sounds"), sounds)
        tryVerify(() => AccessibleTree.named(view, "Brand New Sound"))
        verify(environment.mixerEngine.filters.indexOf("brand new category") >= 0)
    }

    // The badge's top-trailing corner is the icon's, moved 7 right and 9 up.
    function test_profileBadgeFromTheFourthOpen() {
        fixture.launch(3)
        const view = createBuiltRootView()
        const badge = AccessibleTree.named(view, "1")
        verify(badge)
        const icon = findChild(AccessibleTree.named(view, "Profile"), "tabIcon")
        const corner = badge.mapToItem(icon, badge.width, 0)
        compare(corner.x, icon.width + 7)
        compare(corner.y, -9)
    }

    // A tab tap and "Create a Mix" change the tab in an animated change: the
    // new screen fades in and the items' colours ease over; a change made
    // without one shows at once.
    function test_animatedTabChanges_data() {
        return [
            { tag: "tab tap", change: () => tap("Profile"), tab: Tab.Profile, animated: true },
            { tag: "Create a Mix", change: () => tap("Create a Mix"), tab: Tab.Sounds, animated: true },
            {
                tag: "set from code", change: () => fixture.tabBarController.selectedTab = Tab.Profile,
                tab: Tab.Profile, animated: false
            },
        ]
    }

    function test_animatedTabChanges(data) {
        fixture.launch(2)
        const view = createBuiltRootView()
        fixture.tabBarController.selectedTab = Tab.Mixes
        environment.mixerEngine.selectedFilter = "nature"
        const screen = findChild(view, "tabScreen")
        tryCompare(screen, "status", Loader.Ready)
        compare(screen.opacity, 1)
        const shownIcon = findChild(AccessibleTree.named(view, fixture.tabBarController.rawValue(data.tab)), "tabIcon")
        compare(shownIcon.color, Colors.Rock)

        data.change()
        compare(fixture.tabBarController.selectedTab, data.tab)
        if (data.tab === Tab.Sounds)
            compare(environment.mixerEngine.selectedFilter, "all")
        if (data.animated) {
            verify(screen.opacity < 1)
            verify(!Qt.colorEqual(shownIcon.color, Colors.Snow))
        }
        tryCompare(screen, "opacity", 1)
        tryCompare(shownIcon, "color", Colors.Snow)
        environment.mixerEngine.selectedFilter = "all"
    }

    SignalSpy { id: overlayLoads; signalName: "loaded" }

    // The one splash fades out whole, its texts with it, and is gone as the
    // fade ends; the prompt decision follows.
    function test_splashFadesAsOnePieceThenTheRatePromptAndNoCloses() {
        fixture.launch(1)
        const view = createTemporaryObject(rootView, testCase)
        const overlay = findChild(view, "overlay")
        overlayLoads.target = overlay
        overlayLoads.clear()
        const splash = overlay.item
        compare(splash.objectName, "splash")
        verify(AccessibleTree.named(view, "Sleep better than ever."))
        fixture.advance(5)
        verify(!fixture.state.isShowingSplashScreen)
        tryVerify(() => overlay.opacity < 0.9 && overlay.opacity > 0)
        compare(overlay.item, splash)
        verify(AccessibleTree.named(splash, "Sleep better than ever."))
        verify(!findAnywhere("Enjoying your experience?"))
        fixture.advance(0.999)
        compare(overlay.item, splash)
        fixture.advance(0.001)
        verify(!overlay.item)
        verify(!AccessibleTree.named(view, "Sleep better than ever."))
        compare(overlayLoads.count, 0)
        tryVerify(function () { return findAnywhere("Enjoying your experience?") !== null })
        tap("No")
        tryVerify(function () { return !fixture.state.isShowingRateOurAppSheet })
        compare(fixture.setting("didTapYesToRateApp"), undefined)
        compare(fixture.openedAddresses, [])
    }

    // Under the splash the screens are out of the scene: nothing there is
    // drawn, reached by a tap or told to a screen reader until the splash
    // starts to fade out over them.
    function test_theScreensShowAsTheSplashFadesOut() {
        fixture.launch(6)
        const view = createTemporaryObject(rootView, testCase)
        tryCompare(findChild(view, "tabScreen"), "status", Loader.Ready)
        verify(AccessibleTree.named(view, "Splash Screen"))
        for (const name of ["Tab Bar", "Search for sounds..."])
            verify(!AccessibleTree.named(view, name), name + " under the splash")
        fixture.advance(5)
        verify(AccessibleTree.named(view, "Splash Screen"), "fading out")
        for (const name of ["Tab Bar", "Search for sounds..."])
            verify(AccessibleTree.named(view, name), name + " under the fading splash")
        fixture.advance(1)
        verify(!AccessibleTree.named(view, "Splash Screen"))
        tap("Mixes")
        compare(fixture.tabBarController.selectedTab, Tab.Mixes)
    }

    function test_yesOpensTheReviewAndSetsTheFlagForGood() {
        fixture.launch(5)
        createTemporaryObject(rootView, testCase)
        fixture.advance(6)
        tryVerify(function () { return findAnywhere("Yes") !== null })
        tap("Yes")
        tryVerify(function () { return !fixture.state.isShowingRateOurAppSheet })
        compare(fixture.setting("didTapYesToRateApp"), true)
        compare(fixture.openedAddresses.length, 1)
    }

    function test_closeButtonClosesWithoutTheFlag() {
        fixture.launch(14)
        createTemporaryObject(rootView, testCase)
        fixture.advance(6)
        tryVerify(function () { return findAnywhere("Close") !== null })
        tap("Close")
        tryVerify(function () { return !fixture.state.isShowingRateOurAppSheet })
        compare(fixture.setting("didTapYesToRateApp"), undefined)
    }

    // The bar comes with a sound, made anew with its sheet closed; when the
    // last sound goes, its sheet closes and it fades out showing that sound.
    // The bar keeps its own height, 20 points in from both sides and 20
    // above the tab bar.
    function test_mixerBarStandsAboveTheTabBar() {
        fixture.launch(2)
        const view = createBuiltRootView()
        const sound = environment.addSound("root-bar-place", "sound")
        verify(environment.managedObjectContext.save())
        environment.mixerEngine.toggleSound(sound, 0.5)
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        const bar = AccessibleTree.named(view, "Mixer")
        const tabBar = AccessibleTree.named(view, "Tab Bar")
        // In place once it has come in.
        tryCompare(bar, "opacity", 1)
        waitForRendering(view)
        compare(bar.height, bar.implicitHeight)
        verify(bar.height < 60, "about 57 points, not stretched")
        const place = bar.mapToItem(view, 0, 0)
        compare(place.x, 20)
        compare(bar.width, view.width - 40)
        compare(tabBar.mapToItem(view, 0, 0).y - (place.y + bar.height), 20)
        environment.mixerEngine.removeSound(sound)
        tryVerify(() => !AccessibleTree.named(view, "Mixer"), 2000)
    }

    function test_mixerBarComesAnewAndFadesOutWithItsLastLines() {
        fixture.launch(2)
        const view = createBuiltRootView()
        verify(!AccessibleTree.named(view, "Mixer"))
        const sound = environment.addSound("root-bar", "sound")
        sound.name = "rain"
        verify(environment.managedObjectContext.save())
        environment.mixerEngine.toggleSound(sound, 0.5)
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        const bar = AccessibleTree.named(view, "Mixer")
        verify(bar)
        compare(findChild(bar, "title").text, "rain")
        bar.isShowingMixer = true
        const sheet = findChild(bar, "mixerSheet")
        tryCompare(sheet, "opened", true)

        environment.mixerEngine.removeSound(sound)
        verify(bar.isLeaving)
        verify(!bar.isShowingMixer)
        verify(!sheet.opened)
        compare(findChild(bar, "title").text, "rain")
        compare(findChild(bar, "secondLine").text, "1 item")
        tryVerify(() => !AccessibleTree.named(view, "Mixer"), 2000)

        environment.mixerEngine.toggleSound(sound, 0.5)
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        const again = AccessibleTree.named(view, "Mixer")
        verify(again && again !== bar)
        verify(!again.isShowingMixer && !again.isLeaving)
        tryCompare(again, "opacity", 1)
        environment.mixerEngine.removeSound(sound)
    }
}
