import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes
import Lunavendrel.Testing

Item {
    id: scene
    width: 430
    height: 932

    // As the root view shows it: while a sound is selected.
    Loader {
        id: slot
        y: 300
        width: scene.width - 40
        x: 20
        active: false
        sourceComponent: MixerBar {}
    }

    TestCase {
        id: test
        name: "MixerBar"
        when: windowShown

        ScreenEnvironment { id: environment }

        property int added: 0

        function addSound(type) {
            const sound = environment.addSound("bar-" + (++test.added), type || "sound")
            sound.name = "rain " + test.added
            verify(environment.managedObjectContext.save())
            environment.mixerEngine.toggleSound(sound, 0.5)
            tryVerify(() => !environment.mixerEngine.isLoadingSounds)
            gc()
            return sound
        }

        function showBar() {
            slot.active = Qt.binding(() => environment.mixerEngine.selection.count > 0)
            tryVerify(() => slot.item !== null)
            waitForRendering(slot.item)
            return slot.item as MixerBar
        }

        function init() {
            environment.clearRecords()
            environment.mixerEngine.selectedTimer = null
            environment.mixerEngine.isPlaying = true
        }

        function cleanup() {
            // Sounds still on their way in join first, and go with the rest.
            tryVerify(() => !environment.mixerEngine.isLoadingSounds)
            for (const sound of environment.mixerEngine.selectedSounds)
                environment.mixerEngine.removeSound(sound as Sound)
            slot.active = false
        }

        function test_linesShowTheMixOrTheTimeLeft() {
            const sound = addSound()
            const bar = showBar()
            compare(bar.Accessible.name, "Mixer")
            compare(findChild(bar, "title").text, "rain " + test.added)
            const secondLine = findChild(bar, "secondLine")
            compare(secondLine.text, "1 item")
            compare(secondLine.color, Qt.color("white"))

            const timer = environment.managedObjectContext.insert("SleepTimer") as SleepTimer
            timer.timerType = "Countdown"
            timer.durationInSeconds = 2527
            environment.mixerEngine.selectedTimer = timer
            compare(secondLine.text, "00:42:07")
            compare(secondLine.color, Colors.PotionDenotive)
            // Every digit has one width, so the line keeps its width as it counts.
            const width = secondLine.width
            environment.mixerEngine.updateCountdown()
            compare(secondLine.text, "00:42:06")
            compare(secondLine.width, width)
            environment.mixerEngine.selectedTimer = null
            compare(secondLine.text, "1 item")
            environment.managedObjectContext.deleteObject(timer)
        }

        // Deleting the playing mix changes the lines in an animated change:
        // the saved mix's lines fade out over the unsaved ones.
        function test_deletingThePlayingMixFadesItsLinesOut() {
            addSound()
            const mix = environment.managedObjectContext.insert("Mix") as Mix
            mix.name = "Evening"
            environment.mixerEngine.selectedMix = mix
            const bar = showBar()
            compare(findChild(bar, "title").text, "Evening")
            const deletion = createTemporaryObject(mixDeletion, test, { mix: mix })
            deletion.deleteMix()

            compare(findChild(bar, "title").text, "rain " + test.added)
            compare(findChild(bar, "secondLine").text, "1 item")
            const leaving = findChild(bar, "leavingLines")
            verify(leaving.visible)
            compare(findChild(leaving, "title").text, "Evening")
            compare(findChild(leaving, "secondLine").text, "Saved Mix")
            tryVerify(() => !leaving.visible)
        }

        Component {
            id: mixDeletion
            MixDeletion {}
        }

        function test_tapOpensTheMixerButNotOnPlayPause() {
            addSound()
            const bar = showBar()
            const sheet = findChild(bar, "mixerSheet")
            const playPause = findChild(bar, "playPauseButton")
            compare(playPause.Accessible.name, "Pause")
            mouseClick(playPause)
            verify(!environment.mixerEngine.isPlaying)
            compare(findChild(playPause, "icon").name, "play")
            compare(playPause.Accessible.name, "Play")
            compare(environment.haptics(), ["light"])
            verify(!bar.isShowingMixer)
            verify(!sheet.visible)

            for (const x of [20, bar.width / 2, bar.width * 0.7]) {
                mouseClick(bar, x, bar.height / 2)
                verify(bar.isShowingMixer)
                tryCompare(sheet, "opened", true)
                sheet.close()
                tryVerify(() => !bar.isShowingMixer)
            }
            verify(!environment.mixerEngine.isPlaying)
        }

        function test_removingTheLastSoundClosesTheSheetWithTheBar() {
            addSound()
            let bar = showBar()
            mouseClick(bar, 20, bar.height / 2)
            const sheet = findChild(bar, "mixerSheet")
            tryCompare(sheet, "opened", true)
            const trash = findChild(sheet.contentItem, "trash")
            verify(trash)
            mouseClick(trash)
            tryVerify(() => slot.item === null, 2000)
            compare(environment.mixerEngine.selection.count, 0)

            // The next bar starts with its sheet closed.
            addSound()
            bar = showBar()
            verify(!bar.isShowingMixer)
            verify(!findChild(bar, "mixerSheet").visible)
        }
    }
}
