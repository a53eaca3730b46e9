import QtQuick
import QtTest
import Lunavendrel.App
import Lunavendrel.AppTesting
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Settings
import Lunavendrel.Testing

// Each tab's list, scrolled to its end, leaves its last row clear of the
// mixer bar and the tab bar: a click at the row's centre reaches the row.
TestCase {
    id: testCase

    name: "ListEnds"
    width: 430
    height: 932
    visible: true
    when: windowShown

    RootViewFixture { id: fixture }
    ScreenEnvironment { id: environment }

    Component {
        id: rootView
        RootView {
            width: testCase.width
            height: testCase.height
            state: fixture.state
        }
    }

    Connections {
        target: environment.mixerEngine
        function onSelectedSoundsChanged() {
            fixture.state.updateMixerBarVisibility(environment.mixerEngine.selectedSounds.length)
        }
    }

    function scrollToEnd(list) {
        list.contentY = Math.max(list.originY - list.topMargin,
                                 list.originY + list.contentHeight + list.bottomMargin - list.height)
        // Rows that a view builds as they scroll in.
        wait(0)
    }

    // The lowest visible item the test takes for a row.
    function lastOf(items) {
        let last = null
        for (const item of items) {
            if (!last || item.mapToItem(null, 0, item.height).y > last.mapToItem(null, 0, last.height).y)
                last = item
        }
        return last
    }

    // Each tab: how it is shown, its list, its rows, and what a click on the
    // last row does.
    readonly property var tabs: ({
        Profile: {
            tab: Tab.Profile,
            list: view => findChild(view, "settingsList"),
            rows: view => AccessibleTree.all(view, item => item.Accessible.role === Accessible.Button
                                             && item.Accessible.name === "Legal"),
            reached: view => findChild(view, "navigationStack").depth === 2,
        },
        Sounds: {
            tab: Tab.Sounds,
            list: view => findChild(view, "list"),
            rows: view => AccessibleTree.all(findChild(view, "list"), item => item.Accessible.role === Accessible.Button
                                             && item.Accessible.name.startsWith("Sound ")),
            reached: (view, row, wasSelected) => row.isSelected !== wasSelected,
        },
        Mixes: {
            tab: Tab.Mixes,
            list: view => findChild(view, "mixesGrid"),
            rows: view => AccessibleTree.all(view, item => item.objectName === "mixCard"),
            reached: () => environment.mixerEngine.selectedMix !== null,
        },
    })

    function test_lastRowClearsTheBars_data() {
        const rows = []
        for (const tab of ["Profile", "Sounds", "Mixes"]) {
            rows.push({ tag: tab + ", nothing selected", tab: tab, selected: false })
            rows.push({ tag: tab + ", a sound selected", tab: tab, selected: true })
        }
        return rows
    }

    property Sound lastSound: null

    function initTestCase() {
        UserDefaults.preferredSoundsLayout.value = "listed"
        for (let i = 0; i < 12; ++i) {
            const sound = environment.addSound("sound-" + i, "sound")
            sound.name = "Sound " + i
            sound.categories = ["nature"]
            testCase.lastSound = sound
        }
        for (let i = 0; i < 9; ++i) {
            const mix = environment.managedObjectContext.insert("Mix") as Mix
            mix.id = "mix-" + i
            mix.name = "Mix " + i
            mix.sounds = { "sound-0": 0.5 }
        }
        gc()
        verify(environment.managedObjectContext.save())
    }

    function cleanup() {
        // Sounds still on their way in join first, and go with the rest.
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        for (const sound of environment.mixerEngine.selectedSounds)
            environment.mixerEngine.removeSound(sound as Sound)
        environment.mixerEngine.selectedMix = null
    }

    function cleanupTestCase() {
        UserDefaults.preferredSoundsLayout.value = "hanged"
    }

    function test_lastRowClearsTheBars(data) {
        fixture.launch(6)
        if (data.selected)
            environment.mixerEngine.toggleSound(testCase.lastSound, 0.5)
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        const view = createTemporaryObject(rootView, testCase)
        fixture.advance(10)
        fixture.tabBarController.selectedTab = tabs[data.tab].tab
        const screen = findChild(view, "tabScreen")
        tryCompare(screen, "status", Loader.Ready)
        tryVerify(() => tabs[data.tab].list(screen.item) !== null)
        if (data.selected)
            tryVerify(() => AccessibleTree.all(view, item => item.Accessible.name === "Mixer"
                                               && item.opacity === 1).length === 1)
        waitForRendering(view)

        scrollToEnd(tabs[data.tab].list(screen.item))
        const row = lastOf(tabs[data.tab].rows(screen.item))
        verify(row)
        // Its focus ring too, a few points around it.
        verify(row.mapToItem(null, 0, row.height).y + 4 <= testCase.height - ScrollIntoView.obscuredBottom,
               row.Accessible.name + " ends under the bars")
        const wasSelected = row.isSelected
        mouseClick(row)
        tryVerify(() => tabs[data.tab].reached(screen.item, row, wasSelected), 5000,
                  "the click reached " + row.Accessible.name)
    }
}
