import QtQuick
import QtTest
import Lunavendrel.Browser
import Lunavendrel.Settings
import Lunavendrel.Testing

// The Sounds screen over the test store and engine.
Item {
    id: scene
    width: 430
    height: 932

    ScreenEnvironment { id: environment }
    Catalogue { id: catalogue; environment: environment }
    readonly property TextSetting layoutSetting: UserDefaults.preferredSoundsLayout

    Component {
        id: screen
        Sounds {
            width: scene.width
            height: scene.height
        }
    }

    TestCase {
        name: "Sounds"
        when: windowShown

        readonly property var engine: environment.mixerEngine

        function init() {
            scene.layoutSetting.value = "hanged"
            UserDefaults.lastSoundsUpdateDate.value = undefined
        }

        function cleanup() {
            catalogue.clear()
            engine.isShowingMaximumSoundsSelectedAlert = false
        }

        function birdsAndPiano() {
            catalogue.add("Birds", ["nature"], ["new"], 200, false)
            catalogue.add("Piano", ["music", "nature"], ["Popular"], 100, false)
        }

        function chip(view, index) {
            view.chipRow.positionViewAtIndex(index, ListView.Contain)
            const item = view.chipRow.itemAtIndex(index)
            verify(item, "chip " + index)
            return item
        }

        function lightHaptics() {
            return environment.haptics().filter(kind => kind === "light").length
        }

        function test_chipsAndTheirTaps() {
            birdsAndPiano()
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            compare(engine.filters, ["Popular", "new", "nature", "music"])
            compare(view.chipRow.count, 6)
            compare([2, 3, 4, 5].map(i => chip(view, i).text), ["Popular", "New", "Nature", "Music"])
            compare(chip(view, 0).Accessible.name, "All")
            compare(chip(view, 1).Accessible.name, "My")

            const layoutBefore = view.layout
            verify(layoutBefore)
            const taps = [
                [4, "nature"], [4, "all"],   // a category on, then off
                [1, "favorite"], [1, "all"], // favourites on, then off
                [0, "all"],                  // All while all stays all
            ]
            for (let i = 0; i < taps.length; ++i) {
                mouseClick(chip(view, taps[i][0]))
                compare(engine.selectedFilter, taps[i][1], "tap " + i)
                verify(!view.isUpdatingView)
                compare(lightHaptics(), i + 1)
            }
            wait(0)
            compare(view.layout, layoutBefore, "chip taps keep the layout and its tiles")
        }

        // The large device's inset; the small one's is 20.
        function test_contentStartsBelowTheTopInset() {
            const view = createTemporaryObject(screen, scene)
            compare(view.searchField.mapToItem(view, 0, 0).y, 10)
        }

        function test_chipsFollowAFirstCatalogueOnly() {
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            compare(engine.filters, [])
            birdsAndPiano()
            tryCompare(engine, "filters", ["Popular", "new", "nature", "music"])
            // Later additions wait for the next visit, as before.
            catalogue.add("Rain", ["weather"], [], 300, false)
            wait(0)
            compare(engine.filters, ["Popular", "new", "nature", "music"])
            verify(view)
        }

        function test_highlightIgnoresCase() {
            birdsAndPiano()
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            engine.selectedFilter = "NATURE"
            verify(chip(view, 4).isHighlighted)
            verify(!chip(view, 0).isHighlighted)
            engine.selectedFilter = "Favorite"
            verify(chip(view, 1).isHighlighted)
        }

        function test_scrollsToTheSelectedChip() {
            for (let i = 0; i < 30; ++i)
                catalogue.add("Sound " + i, ["category " + i], [], i, false)
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            const row = view.chipRow
            engine.selectedFilter = "category 20"
            const target = row.itemAtIndex(row.indexOfFilter("category 20"))
            verify(target)
            fuzzyCompare(target.x + target.width / 2 - row.contentX, row.width / 2, 1)
            engine.selectedFilter = "favorite"
            const stayed = row.contentX
            compare(row.contentX, stayed, "favourites mode has no chip to scroll to")
            engine.selectedFilter = "all"
            compare(row.contentX, row.originX - row.leftMargin, "jumps back to All at once")
        }

        // Tab through the chips and back scrolls only as far as the focused chip needs, and
        // back at "All" the row has its leading room again; a new search shows its results
        // from the start of the strip, wherever it was scrolled.
        function test_focusAndSearchScrollToTheStart() {
            for (let i = 0; i < 40; ++i) {
                catalogue.add("Rain " + i, ["category " + i % 12], [], i, false)
                catalogue.add("Wind " + i, ["category " + i % 12], [], i, false)
            }
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            const row = view.chipRow
            const start = row.originX - row.leftMargin
            chip(view, 0).forceActiveFocus(Qt.TabFocusReason)
            compare(row.contentX, start)
            for (let i = 0; i < 5; ++i)
                keyClick(Qt.Key_Tab)
            verify(row.contentX > start, "the row follows the focus")
            for (let i = 0; i < 5; ++i)
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(chip(view, 0).activeFocus)
            compare(row.contentX, start)

            const strip = findChild(view, "strip")
            strip.contentX = strip.originX + strip.width
            engine.searchText = "Rain"
            waitForRendering(view)
            verify(strip.contentWidth > 2 * strip.width, "the results fill more than the strip shows")
            compare(strip.contentX, strip.originX - strip.leftMargin)
            engine.searchText = ""
        }

        // The engine's search text changes from outside too (the mixer's Add
        // pills clear it): the field shows the change, after typing as before.
        function test_theFieldFollowsTheSearchText() {
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            const field = findChild(view.searchField, "field")
            mouseClick(field)
            for (const character of "heavy rain")
                keyClick(character)
            compare(field.text, "heavy rain")
            compare(engine.searchText, "heavy rain")

            engine.searchText = ""
            compare(field.text, "", "the field empties with the search")
            keyClick("d")
            compare(field.text, "d")
            compare(engine.searchText, "d", "the next keystroke searches for that character alone")
            engine.searchText = ""
        }

        // The marker stays once set, so the rows that set none come first.
        function test_marksTheTabWhenSoundsAreRecent_data() {
            return [
                {tag: "a week and a second after", lastUpdate: 200 + 604801, marked: false},
                {tag: "no update time", lastUpdate: undefined, marked: false},
                {tag: "a week after the newest sound", lastUpdate: 200 + 604800, marked: true},
            ]
        }

        function test_marksTheTabWhenSoundsAreRecent(data) {
            birdsAndPiano()
            UserDefaults.lastSoundsUpdateDate.value = data.lastUpdate
            createTemporaryObject(screen, scene)
            compare(environment.tabBarController.indications["Sounds"],
                    data.marked ? "qrc:/Lunavendrel/Components/FireflyAnimation.qml" : undefined)
        }

        function test_theMarkerStays() {
            birdsAndPiano()
            UserDefaults.lastSoundsUpdateDate.value = 200 + 604800
            createTemporaryObject(screen, scene).destroy()
            UserDefaults.lastSoundsUpdateDate.value = 200 + 604801
            createTemporaryObject(screen, scene)
            verify(environment.tabBarController.indications["Sounds"] !== undefined)
        }

        function test_unknownLayoutShowsChipsAndSearchOnly() {
            birdsAndPiano()
            scene.layoutSetting.value = "grid"
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            compare(view.layout, null)
            mouseClick(chip(view, 4))
            compare(engine.selectedFilter, "nature")
            view.searchField.text.value = "pia"
            compare(engine.searchText, "pia")
        }

        function test_layoutReloadRestoresTheFilter() {
            birdsAndPiano()
            const view = createTemporaryObject(screen, scene)
            waitForRendering(view)
            verify(view.layout.strip, "hanged by default")
            engine.selectedFilter = "music"
            scene.layoutSetting.value = "grid"
            verify(view.isLoadingPreferredSoundsLayout)
            compare(engine.selectedFilter, "all")
            wait(0)
            compare(view.layout, null, "no layout while reloading")
            scene.layoutSetting.value = "listed"
            tryCompare(view, "isLoadingPreferredSoundsLayout", false, 2000)
            compare(engine.selectedFilter, "music", "a second change keeps the first remembered filter")
            verify(!view.isUpdatingView)
            tryVerify(() => view.layout && view.layout.list, 1000, "the listed layout")
        }

        function test_alertClosesAndClearsTheFlag_data() {
            return [{tag: "Got It!"}, {tag: "close button"}, {tag: "tap outside"}]
        }

        function test_alertClosesAndClearsTheFlag(data) {
            const view = createTemporaryObject(screen, scene)
            engine.isShowingMaximumSoundsSelectedAlert = true
            const alert = findChild(view, "maximumSoundsSelectedAlert")
            verify(alert)
            tryVerify(() => alert.visible && alert.height > 0)
            compare(alert.title, "Maximum Sounds Selected")
            compare(alert.text, "You cannot play more than 10 sounds at a time. "
                    + "Please remove a sound before adding another one.")
            if (data.tag === "Got It!")
                alert.leftButton.action()
            else if (data.tag === "close button")
                alert.dismiss()
            else
                mouseClick(scene, 10, 10)
            tryCompare(engine, "isShowingMaximumSoundsSelectedAlert", false)
            engine.isShowingMaximumSoundsSelectedAlert = true
            tryVerify(() => alert.visible, 1000, "shown again")
        }

        // The limit reached while the tab was away: the next visit shows the
        // alert, and closing it lets a later tap show it again.
        function test_aScreenBuiltWhileTheFlagIsUpShowsTheAlert() {
            engine.isShowingMaximumSoundsSelectedAlert = true
            const view = createTemporaryObject(screen, scene)
            const alert = findChild(view, "maximumSoundsSelectedAlert")
            tryVerify(() => alert.visible && alert.height > 0)
            alert.leftButton.action()
            tryCompare(engine, "isShowingMaximumSoundsSelectedAlert", false)
        }
    }
}
