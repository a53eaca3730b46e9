import QtQuick
import QtTest
import Lunavendrel.App
import Lunavendrel.AppTesting
import Lunavendrel.Browser
import Lunavendrel.Settings
import Lunavendrel.Testing

// Touch needs a visible parent: the screen under test lives in `scene`.
Item {
    id: scene
    width: 430
    height: 932

    // Records the addresses the rows open; made before the environment, whose
    // data root both use.
    RootViewFixture { id: fixture }
    ScreenEnvironment { id: environment }
    // A tile's tap, as the Sounds screen makes it.
    SoundTileState { id: tileState }

    Component {
        id: profile
        Profile {
            anchors.fill: parent
        }
    }

    TestCase {
        id: testCase
        name: "Profile"
        when: windowShown

        readonly property TextSetting layoutSetting: UserDefaults.preferredSoundsLayout

        function choice(view, title) {
            return AccessibleTree.named(findChild(view, "layoutSection"), title)
        }

        function test_aTapOnTheSelectedLayoutStillCounts() {
            UserDefaults.isHapticTouchEnabled.value = true
            testCase.layoutSetting.value = "hanged"
            const view = createTemporaryObject(profile, scene)
            waitForRendering(view)
            environment.clearRecords()

            mouseClick(choice(view, "Hanged"))
            mouseClick(choice(view, "Listed"))

            compare(environment.haptics(), ["heavy", "heavy"])
            compare(testCase.layoutSetting.value, "listed")
            const events = environment.trackedEvents()
            compare(events.length, 2)
            compare(events[0].event, "Changed Sounds Layout")
            compare(events[0].properties, { "Layout": "hanged" })
            compare(events[1].properties, { "Layout": "listed" })
        }

        function test_layoutSectionIsDimmedAndIdleWhileADownloadRuns() {
            testCase.layoutSetting.value = "hanged"
            const view = createTemporaryObject(profile, scene)
            waitForRendering(view)
            const section = findChild(view, "layoutSection")
            const brook = environment.addSoundWithoutFile("Brook")
            environment.putHostedAudio("Brook")
            environment.holdHostedFile("sounds/Brook/Brook.mp3")
            tileState.sound = brook
            tileState.handleTap()
            environment.clearRecords()
            compare(section.opacity, 0.5)

            mouseClick(choice(view, "Listed"))
            compare(testCase.layoutSetting.value, "hanged")
            compare(environment.haptics(), [])
            compare(environment.trackedEvents(), [])

            environment.releaseHostedFiles()
            tryCompare(section, "opacity", 1)
            environment.mixerEngine.removeSound(brook)
        }

        function test_bedtimeBadge_data() {
            return [
                { tag: "third open", appOpenCount: 3, didShow: false, badge: 0 },
                { tag: "fourth open", appOpenCount: 4, didShow: false, badge: 1 },
                { tag: "after the bedtime screen", appOpenCount: 4, didShow: true, badge: 0 }
            ]
        }

        function test_bedtimeBadge(data) {
            UserDefaults.appOpenCount.value = data.appOpenCount
            UserDefaults.didShowBedtimeReminderConfiguration.value = data.didShow
            const view = createTemporaryObject(profile, scene)
            const row = AccessibleTree.named(view, "Bedtime Reminder")
            compare(row.badgeCount, data.badge)
        }

        function test_theBedtimeScreenClearsTheBadge() {
            UserDefaults.appOpenCount.value = 4
            UserDefaults.didShowBedtimeReminderConfiguration.value = false
            const view = createTemporaryObject(profile, scene)
            waitForRendering(view)
            const row = AccessibleTree.named(view, "Bedtime Reminder", Accessible.Button)
            compare(row.badgeCount, 1)
            mouseClick(row)
            const stack = findChild(view, "navigationStack")
            tryVerify(() => !stack.busy)
            compare(stack.depth, 2)
            verify(UserDefaults.didShowBedtimeReminderConfiguration.value)
            compare(row.badgeCount, 0)
            mouseClick(AccessibleTree.named(stack.currentItem, "Back"))
            tryVerify(() => stack.depth === 1 && !stack.busy)
        }

        function test_rowsOpenTheirPages() {
            const view = createTemporaryObject(profile, scene)
            waitForRendering(view)
            const list = findChild(view, "settingsList")
            list.contentY = list.contentHeight - list.height
            const row = title => AccessibleTree.named(view, title, Accessible.Button)
            const opened = fixture.openedAddresses.length
            environment.clearRecords()
            mouseClick(row("Help & Support"))
            mouseClick(row("Rate Our App"))
            const [support, review] = fixture.openedAddresses.slice(opened)
            verify(/^https?:\/\//.test(support), support)
            verify(/^https?:\/\//.test(review), review)

            mouseClick(row("Legal"))
            const stack = findChild(view, "navigationStack")
            tryVerify(() => !stack.busy)
            for (const title of ["Acceptable Use Policy", "Privacy Policy", "Terms and Conditions", "Disclaimer"])
                mouseClick(row(title))
            const legal = fixture.openedAddresses.slice(opened + 2)
            compare(legal.length, 4)
            verify(/^https?:\/\//.test(legal[0]), legal[0])
            verify(legal.every(address => address === legal[0]))
            verify(legal[0] !== support)
            compare(environment.trackedEvents(), [])
            compare(environment.haptics(), [])
        }

        function test_legalIsPushedAndPopped() {
            const view = createTemporaryObject(profile, scene)
            waitForRendering(view)
            const legalRow = AccessibleTree.named(view, "Legal", Accessible.Button)
            mouseClick(legalRow)
            const back = AccessibleTree.all(view, item => item.Accessible.name === "Back")
            verify(back.length === 1, "the legal screen shows its back button")
            // The stack takes no input while it moves a screen.
            const stack = findChild(view, "navigationStack")
            tryVerify(() => !stack.busy)
            mouseClick(back[0])
            tryVerify(() => AccessibleTree.all(view, item => item.Accessible.name === "Back").length === 0)
        }
    }
}
