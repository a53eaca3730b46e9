import QtQuick
import QtTest
import Lunavendrel.Browser
import Lunavendrel.Library
import Lunavendrel.Mixes
import Lunavendrel.Store
import Lunavendrel.Testing
import Lunavendrel.Timers

// Records the screens are handed stay the store's: once no script refers to
// them and the collector has run, the store, its models and the engine still
// reach them.
Item {
    id: scene
    width: 430
    height: 932

    TestCase {
        id: test
        name: "RecordLifetime"
        when: windowShown

        ScreenEnvironment { id: environment }

        // What the mix sheets write through, on the environment's services.
        Component { id: mixSheetState; MixSheetState {} }

        Component {
            id: records
            FetchedResultsModel {
                context: environment.managedObjectContext
            }
        }

        Component {
            id: timerCreation
            TimerCreation {
                width: scene.width
                height: scene.height
            }
        }

        Component {
            id: hangedTile
            HangedSoundBox {}
        }

        // Collects, and lets the deletes the collector queued happen.
        function collect() {
            gc()
            wait(0)
            gc()
        }

        function fetch(entityName, predicate) {
            return createTemporaryObject(records, test, { entityName: entityName, predicate: predicate })
        }

        function test_aCreatedMixOutlivesTheCollector() {
            const engine = environment.mixerEngine
            const rain = environment.addSound("lifetimeRain", "sound")
            engine.toggleSound(rain, 0.4)
            tryVerify(() => !engine.isLoadingSounds)
            const sheetState = createTemporaryObject(mixSheetState, test)
            sheetState.createMix("lifetime mix")
            collect()

            verify(engine.selectedMix !== null)
            compare(engine.selectedMix.name, "lifetime mix")
            verify(environment.managedObjectContext.save())
            const mixes = fetch("Mix", { "name": "lifetime mix" })
            compare(mixes.count, 1)
            verify(mixes.objectAt(0) === engine.selectedMix)
            compare(Object.keys((mixes.objectAt(0) as Mix).soundVolumes), ["lifetimeRain"])
            engine.removeSound(rain)
            sheetState.mix = engine.selectedMix
            sheetState.deleteMix()
            collect()
            compare(engine.selectedMix, null)
            compare(fetch("Mix", { "name": "lifetime mix" }).count, 0)
        }

        function test_aCreatedTimerOutlivesTheCollector() {
            const screen = createTemporaryObject(timerCreation, scene)
            mouseClick(findChild(screen, "createButton"))
            screen.destroy()
            collect()

            const timers = fetch("SleepTimer", {})
            verify(timers.count > 0)
            const timer = timers.objectAt(0) as SleepTimer
            environment.mixerEngine.selectedTimer = timer
            collect()
            verify(environment.mixerEngine.selectedTimer === timer)
            compare(timer.timerType, "Countdown")
            verify(environment.managedObjectContext.save())
            environment.mixerEngine.selectedTimer = null
        }

        function test_aFavouriteToggleOutlivesTheCollector() {
            const wind = environment.addSound("lifetimeWind", "sound")
            const box = createTemporaryObject(hangedTile, scene, { sound: wind })
            box.tileState.handleLongPress()
            box.destroy()
            collect()

            const favourites = fetch("Sound", { "isFavorite": true, "id": "lifetimeWind" })
            compare(favourites.count, 1)
            compare((favourites.objectAt(0) as Sound).safeName, "lifetimeWind")
            verify(environment.managedObjectContext.save())
        }

        function test_aRecordDeletedUnderAViewReadsAsInvalid() {
            const sound = environment.addSound("lifetimeBrook", "sound")
            const box = createTemporaryObject(hangedTile, scene, { sound: sound })
            environment.managedObjectContext.deleteObject(sound)
            verify(environment.managedObjectContext.save())
            collect()
            verify(!sound.isValid)
            compare(sound.name, undefined)
            verify(box.sound === sound)
        }
    }
}
