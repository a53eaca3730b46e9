import QtQuick
import QtTest
import Lunavendrel.App
import Lunavendrel.AppTesting
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Testing

// A window wider than the phone keeps the phone's column, centred: nothing of
// the screens or their sheets shows beside it.
TestCase {
    id: testCase

    name: "WideWindow"
    when: windowShown

    RootViewFixture { id: fixture }
    ScreenEnvironment { id: environment }

    Component {
        id: mainWindow
        Main {
            width: 1000
            height: 900
            rootViewState: fixture.state
        }
    }

    Connections {
        target: environment.mixerEngine
        function onSelectedSoundsChanged() {
            fixture.state.updateMixerBarVisibility(environment.mixerEngine.selectedSounds.length)
        }
    }

    // The left and right edges of the column in the window.
    function columnEdges(window) {
        const left = (window.width - Device.screenWidth) / 2
        return [left, left + Device.screenWidth]
    }

    function cleanup() {
        // Sounds still on their way in join first, and go with the rest.
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        for (const sound of environment.mixerEngine.selectedSounds)
            environment.mixerEngine.removeSound(sound as Sound)
    }

    function test_theScreensAndTheMixerSheetKeepToTheColumn() {
        // More chips than the column holds.
        let sound = null
        for (let i = 0; i < 12; ++i) {
            sound = environment.addSound("sound-" + i, "sound")
            sound.categories = ["category " + i]
        }
        gc()
        verify(environment.managedObjectContext.save())
        fixture.launch(6)
        const window = createTemporaryObject(mainWindow, testCase)
        window.isFirstFrameShown = true
        tryVerify(() => window.isContentBuilt, 5000)
        fixture.advance(10)
        // The tab's screen is built in slices after the content.
        tryVerify(() => (findChild(window.contentItem, "chipRow")?.itemAtIndex(6) ?? null) !== null, 5000)
        const chips = findChild(window.contentItem, "chipRow")
        waitForRendering(window.contentItem)

        const [left, right] = columnEdges(window)
        const chipsY = chips.mapToItem(null, 0, chips.height / 2).y
        const image = grabImage(window.contentItem)
        for (const x of [left - 10, right + 10])
            verify(Qt.colorEqual(image.pixel(x, chipsY), Colors.Void), "beside the column at " + x)

        environment.mixerEngine.toggleSound(sound, 0.5)
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        tryVerify(() => AccessibleTree.named(window.contentItem, "Mixer")?.opacity === 1, 5000)
        mouseClick(AccessibleTree.named(window.contentItem, "Mixer"))
        tryVerify(() => findChild(window.contentItem, "actionBar") !== null, 5000)
        const actionBar = findChild(window.contentItem, "actionBar")
        waitForRendering(window.contentItem)
        const start = actionBar.mapToItem(null, 0, 0).x
        verify(start >= left && start + actionBar.width <= right,
               "the mixer's bar runs from " + start + " for " + actionBar.width)
    }
}
