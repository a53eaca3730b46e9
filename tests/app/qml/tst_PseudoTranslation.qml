import QtQuick
import QtTest
import Lunavendrel.App
import Lunavendrel.AppTesting
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Testing

// Under a translation that marks every text it gives, the screens show their
// fixed texts marked and names from records, raw values and computed texts
// as they are: a tab's screen each, a sheet and a pushed screen.
TestCase {
    id: testCase

    name: "PseudoTranslation"
    width: 430
    height: 932
    visible: true
    when: windowShown

    RootViewFixture { id: fixture }
    ScreenEnvironment { id: environment }
    PseudoTranslation { id: pseudoTranslation }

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

    function cleanup() {
        pseudoTranslation.isInstalled = false
        environment.clearRecords()
    }

    function isShown(item) {
        for (let shown = item; shown; shown = shown.parent) {
            if (!shown.visible || shown.opacity === 0)
                return false
        }
        return true
    }

    // The texts of every shown Text item, popups included; a line that lays
    // each character in a cell of its own is one text.
    function shownTexts() {
        const texts = []
        const walk = item => {
            if (!isShown(item))
                return
            if (item instanceof EqualWidthDigitsText) {
                if (item.text !== "")
                    texts.push(item.text)
                return
            }
            if (item instanceof Text && item.text !== "")
                texts.push(item.text)
            for (let index = 0; index < item.children.length; ++index)
                walk(item.children[index])
        }
        walk(testCase.Window.window.contentItem)
        return texts
    }

    // Shown anywhere, verbatim: the tabs' raw values, the profile badge's
    // count and the letter drawn as the hanged tiles' string hole.
    readonly property var everywhere: ["Sounds", "Mixes", "Profile", "1", "\u05E2"]

    // Every shown text is marked, or one of `verbatim` or `everywhere`; each
    // of `verbatim` is shown, unmarked.
    function compareTexts(screen, verbatim) {
        const texts = shownTexts()
        const unmarked = texts.filter(text => !pseudoTranslation.isMarked(text) && !verbatim.includes(text)
                                              && !everywhere.includes(text))
        compare(unmarked.map(text => escape(text)), [], screen + ": fixed texts shown untranslated")
        for (const text of verbatim)
            verify(texts.includes(text), screen + ": " + text + " is shown as it is")
        verify(texts.some(text => pseudoTranslation.isMarked(text)), screen + ": translated texts")
    }

    function findByName(item, name) {
        return AccessibleTree.first(item, found => found.Accessible.name === name && isShown(found))
    }

    function tap(name) {
        const item = findByName(testCase.Window.window.contentItem, name)
        verify(item, name)
        mouseClick(item)
    }

    function test_fixedTextsTranslatedOthersVerbatim() {
        pseudoTranslation.isInstalled = true
        fixture.launch(6)
        const sound = environment.addSound("Rainfall", "sound")
        sound.categories = ["nature"]
        const mix = environment.managedObjectContext.insert("Mix") as Mix
        mix.id = "evening-id"
        mix.name = "evening calm"
        mix.sounds = { "Rainfall": 0.5 }
        verify(environment.managedObjectContext.save())
        const view = createTemporaryObject(rootView, testCase)
        // A later launch builds its first screen behind the splash.
        tryCompare(findChild(view, "tabScreen"), "status", Loader.Ready)
        fixture.advance(6)
        tryVerify(() => !findChild(view, "overlay").item)
        waitForRendering(view)

        const tabs = ["Sounds", "Mixes", "Profile"]
        verify(tabs.every(tab => findByName(view, tab)), "the tabs keep their raw values")
        compareTexts("Sounds", ["Rainfall", "Nature"])

        tap("Mixes")
        tryCompare(findChild(view, "tabScreen"), "opacity", 1)
        compareTexts("Mixes", ["Evening Calm"])

        tap("Profile")
        tryCompare(findChild(view, "tabScreen"), "opacity", 1)
        compareTexts("Profile", ["10:00 PM", "Hanged", "Listed"])

        tap("⟦Bedtime Reminder⟧")
        const stack = findChild(view, "navigationStack")
        tryVerify(() => stack.depth === 2 && !stack.busy)
        compareTexts("Bedtime Reminder", ["10:00 PM", "S", "M", "T", "W", "F"])
        stack.pop()
        tryVerify(() => stack.depth === 1 && !stack.busy)

        tap("Sounds")
        tryCompare(findChild(view, "tabScreen"), "opacity", 1)
        environment.mixerEngine.toggleSound(sound, 0.5)
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        tryVerify(() => findByName(view, "⟦Mixer⟧") !== null)
        const bar = findByName(view, "⟦Mixer⟧")
        tryCompare(bar, "opacity", 1)
        mouseClick(bar)
        // The sheet is in: its empty sections offer their Add pills.
        tryVerify(() => shownTexts().some(text => text.startsWith("⟦Add ")))
        compareTexts("Mixer over the Sounds tab", ["Rainfall", "Nature", "Save Mix", "Set Time"])
        environment.mixerEngine.removeSound(sound)
    }
}
