import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Mixes
import Lunavendrel.Library
import Lunavendrel.Testing

Item {
    id: scene
    width: 430
    height: 932

    TestCase {
        id: test
        name: "Mixes"
        when: windowShown

        ScreenEnvironment { id: environment }

        Component { id: mixSheetState; MixSheetState {} }

        Component {
            id: screen
            Mixes {
                width: scene.width
                height: scene.height
            }
        }

        function init() {
            environment.clearRecords()
            environment.tabBarController.selectedTab = Tab.Mixes
        }


        function addMix(name) {
            const mix = environment.managedObjectContext.insert("Mix") as Mix
            mix.id = name + "-id"
            mix.name = name
            return mix
        }

        function cards(view) {
            const found = []
            const grid = findChild(view, "mixesGrid")
            const cells = grid.contentItem.children
            for (let i = 0; i < cells.length; ++i) {
                const card = cells[i].children.length > 0 ? cells[i].children[0] : null
                if (card && card.objectName === "mixCard" && card.mix.isValid)
                    found.push(card)
            }
            found.sort((a, b) => a.parent.y - b.parent.y || a.parent.x - b.parent.x)
            return found
        }

        function test_gridFollowsTheStoreAndTheEmptyStateComesAndGoes() {
            const view = createTemporaryObject(screen, scene)
            const noMixes = findChild(view, "noMixes")
            verify(noMixes.visible)
            // No card, no lookup: the catalogue is fetched for the first card.
            compare(view.soundLookup.sounds, null)

            const first = addMix("mix 10")
            verify(environment.managedObjectContext.save())
            tryVerify(() => !noMixes.visible)
            verify(view.soundLookup.sounds !== null)
            const second = addMix("Mix 9")
            const third = addMix("Beach")
            verify(environment.managedObjectContext.save())
            tryCompare(findChild(view, "mixes"), "count", 3)
            tryVerify(() => cards(view).map(card => card.title).join(",") === "Beach,Mix 9,Mix 10")

            third.name = "Zen"
            verify(environment.managedObjectContext.save())
            tryVerify(() => cards(view).map(card => card.title).join(",") === "Mix 9,Mix 10,Zen")

            for (const mix of [first, second, third])
                environment.managedObjectContext.deleteObject(mix)
            verify(environment.managedObjectContext.save())
            tryVerify(() => noMixes.visible)
        }

        function test_createMixShowsEverySoundAndKeepsTheSearch() {
            const view = createTemporaryObject(screen, scene)
            environment.mixerEngine.selectedFilter = "Nature"
            environment.mixerEngine.searchText = "rain"
            const button = findChild(view, "createMixButton")
            mouseClick(button)
            compare(environment.tabBarController.selectedTab, Tab.Sounds)
            compare(environment.mixerEngine.selectedFilter, "all")
            compare(environment.mixerEngine.searchText, "rain")
            compare(environment.haptics(), [])
        }

        function test_cardPlaysStopsAndOpensItsOptions() {
            const rain = environment.addSound("cardRain", "sound")
            const wind = environment.addSound("cardWind", "sound")
            const engine = environment.mixerEngine
            engine.toggleSound(rain, 0.3)
            engine.toggleSound(wind, 0.7)
            tryVerify(() => !engine.isLoadingSounds)
            const mix = createTemporaryObject(mixSheetState, test).createMix("deep FOREST nights")
            gc()
            engine.removeSound(rain)
            engine.removeSound(wind)
            engine.selectedMix = null
            const view = createTemporaryObject(screen, scene)
            tryVerify(() => cards(view).length === 1)
            const card = cards(view)[0]
            compare(card.title, "Deep Forest Nights")
            compare(card.soundCount, 2)
            compare(card.Accessible.name, "Deep Forest Nights")

            mouseClick(findChild(card, "cover"))
            tryVerify(() => !engine.isLoadingSounds)
            verify(environment.mixerEngine.selectedMix === mix)
            verify(card.isCurrent)
            compare(environment.nodeVolume(rain), 0.3)
            compare(environment.mixerEngine.nowPlayingArtist, "Saved Mix")
            verify(findChild(card, "mixPlaying").visible)
            compare(environment.haptics(), ["light"])

            mouseClick(findChild(card, "optionsButton"))
            tryVerify(() => card.isShowingMixOptions)
            verify(environment.mixerEngine.selectedMix === mix, "the options neither play nor stop")
            findChild(card, "mixOptionsSheet").close()
            tryVerify(() => !card.isShowingMixOptions)

            mouseClick(findChild(card, "cover"))
            compare(environment.mixerEngine.selectedMix, null)
            compare(environment.mixerEngine.selection.count, 0)
            verify(!environment.mixerEngine.isPlaying)
            verify(!findChild(card, "mixPlaying").visible)

            environment.managedObjectContext.deleteObject(mix)
            verify(environment.managedObjectContext.save())
        }
    }
}
