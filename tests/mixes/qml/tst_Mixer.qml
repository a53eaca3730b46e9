import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes
import Lunavendrel.Settings
import Lunavendrel.Testing

Item {
    id: scene
    width: 430
    height: 932

    TestCase {
        id: test
        name: "Mixer"
        when: windowShown

        ScreenEnvironment { id: environment }

        Component {
            id: mixer
            Mixer {
                width: scene.width
                height: scene.height - 54
            }
        }

        Component {
            id: dismissSpy
            SignalSpy { signalName: "dismiss" }
        }

        property int added: 0

        function addSounds(types) {
            const sounds = []
            for (const type of types) {
                const sound = environment.addSound(type + "-" + (++test.added), type)
                sound.name = type + " " + test.added
                sounds.push(sound)
            }
            gc()
            verify(environment.managedObjectContext.save())
            for (const sound of sounds)
                environment.mixerEngine.toggleSound(sound, 0.5)
            tryVerify(() => !environment.mixerEngine.isLoadingSounds)
            return sounds
        }

        function sectionOf(view, index) {
            return findChild(view, "section" + index)
        }

        function cellsOf(section) {
            const cells = []
            const search = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "soundCell")
                        cells.push(child)
                    else
                        search(child)
                }
            }
            search(section)
            return cells
        }

        function init() {
            environment.clearRecords()
            environment.mixerEngine.selectedMix = null
            environment.mixerEngine.selectedTimer = null
            environment.mixerEngine.isPlaying = true
            environment.mixerEngine.searchText = ""
            // Sounds still on their way in join first, and go with the rest.
            tryVerify(() => !environment.mixerEngine.isLoadingSounds)
            for (const sound of environment.mixerEngine.selectedSounds)
                environment.mixerEngine.removeSound(sound as Sound)
        }

        function test_sectionsShowTheMixByType() {
            addSounds(["sound", "sound", "sound", "music"])
            const view = createTemporaryObject(mixer, scene)
            const expected = [{ count: "3/10", rows: 3, title: "Sounds" },
                              { count: "1/1", rows: 1, title: "Music" },
                              { count: "0/1", rows: 0, title: "Brainwave" }]
            for (let i = 0; i < 3; ++i) {
                const section = sectionOf(view, i)
                compare(findChild(section, "title").text, expected[i].title)
                compare(findChild(section, "count").text, expected[i].count)
                compare(cellsOf(section).length, expected[i].rows)
                const isEmpty = expected[i].rows === 0
                compare(findChild(section, "emptyText").visible, isEmpty, expected[i].title)
                compare(findChild(section, "addPill").visible, isEmpty, expected[i].title)
            }
            compare(findChild(sectionOf(view, 2), "emptyText").text, "You don\u2019t have any in this mix")
            const cell = cellsOf(sectionOf(view, 1))[0]
            compare(findChild(cell, "name").text, "Music " + test.added)
            compare(findChild(cell, "iconTile").color, Colors.DeepOcean)
            compare(findChild(cellsOf(sectionOf(view, 0))[0], "iconTile").color, Colors.Sodalite)
        }

        // A search made before would leave the one-type filters with no tile.
        function test_addPillOpensTheCatalogueOnItsType_data() {
            return [{ tag: "Sounds", index: 0, filter: "all", searchText: "rain" },
                    { tag: "Music", index: 1, filter: "music", searchText: "" },
                    { tag: "Brainwave", index: 2, filter: "brainwave", searchText: "" }]
        }

        function test_addPillOpensTheCatalogueOnItsType(data) {
            environment.mixerEngine.selectedFilter = "favorite"
            environment.mixerEngine.searchText = "rain"
            environment.tabBarController.selectedTab = Tab.Mixes
            const view = createTemporaryObject(mixer, scene)
            const dismissed = createTemporaryObject(dismissSpy, test, { target: view })
            const pill = findChild(sectionOf(view, data.index), "addPill")
            compare(pill.Accessible.name, "Add " + data.tag)
            mouseClick(pill)
            compare(environment.mixerEngine.selectedFilter, data.filter)
            compare(environment.mixerEngine.searchText, data.searchText)
            compare(environment.tabBarController.selectedTab, Tab.Sounds)
            compare(dismissed.count, 1)
        }

        function test_sliderMoveUnlinksTheSavedMixOnly() {
            const [rain, wind] = addSounds(["sound", "sound"])
            const mix = environment.managedObjectContext.insert("Mix") as Mix
            mix.name = "Night"
            verify(environment.managedObjectContext.save())
            const stored = mix.soundVolumes
            environment.mixerEngine.selectedMix = mix
            const view = createTemporaryObject(mixer, scene)
            waitForRendering(view)
            compare(environment.mixerEngine.selectedMix, mix)

            const slider = findChild(cellsOf(sectionOf(view, 0))[1], "slider")
            compare(slider.Accessible.name, "Sound " + (test.added))
            mouseClick(slider, slider.width * 0.2, slider.height / 2)
            compare(environment.mixerEngine.selectedMix, null)
            fuzzyCompare(environment.nodeVolume(wind), 0.2, 0.01)
            compare(environment.nodeVolume(rain), 0.5)
            compare(mix.soundVolumes, stored)
            const saveMix = findChild(view, "saveMixItem")
            compare(saveMix.icon, "heart")
        }

        function test_trashUnlinksAndRemovesOnce() {
            const [rain, wind] = addSounds(["sound", "sound"])
            const mix = environment.managedObjectContext.insert("Mix") as Mix
            environment.mixerEngine.selectedMix = mix
            const view = createTemporaryObject(mixer, scene)
            waitForRendering(view)
            const cell = cellsOf(sectionOf(view, 0))[0]
            const trash = findChild(cell, "trash")
            compare(trash.Accessible.name, "Remove " + cell.shownName)
            const other = cellsOf(sectionOf(view, 0))[1]
            mouseClick(trash)
            // The sound leaves at once; its row fades out in its place.
            compare(environment.mixerEngine.selectedMix, null)
            verify(!environment.mixerEngine.isSelected(rain))
            compare(findChild(sectionOf(view, 0), "count").text, "1/10")
            verify(cell.isDeletingSound)
            verify(!trash.enabled)
            compare(cellsOf(sectionOf(view, 0)).length, 2)
            mouseClick(trash)
            verify(environment.mixerEngine.isSelected(wind))
            tryVerify(() => cellsOf(sectionOf(view, 0)).length === 1, 1000)
            // The other row stays the one it was.
            compare(cellsOf(sectionOf(view, 0))[0], other)
            environment.managedObjectContext.deleteObject(mix)
        }

        function test_listPaddingClearsTheActionBar() {
            addSounds(["sound"])
            const view = createTemporaryObject(mixer, scene)
            const bar = findChild(view, "actionBar")
            tryVerify(() => view.scrollViewPadding > 0)
            compare(view.scrollViewPadding, bar.height + 40)
        }

        function test_saveMixOpensNamingOrDeletion() {
            addSounds(["sound"])
            const view = createTemporaryObject(mixer, scene)
            const saveMix = findChild(view, "saveMixItem")
            compare(saveMix.icon, "heart")
            compare(saveMix.color, Colors.Snow)
            mouseClick(saveMix)
            tryVerify(() => view.isShowingMixName)
            verify(!view.isShowingMixDeletion)
            findChild(view, "mixNameSheet").close()
            tryVerify(() => !view.isShowingMixName)

            const mix = environment.managedObjectContext.insert("Mix") as Mix
            environment.mixerEngine.selectedMix = mix
            compare(saveMix.icon, "heart.fill")
            compare(saveMix.color, Colors.Gem)
            mouseClick(saveMix)
            tryVerify(() => view.isShowingMixDeletion)
            verify(!view.isShowingMixName)
            findChild(view, "mixDeletionSheet").close()
            environment.managedObjectContext.deleteObject(mix)
        }

        // Deleting the playing mix unlinks it in an animated change: "Save
        // Mix" eases from the saved looks to the unsaved ones, and the sound
        // plays on.
        function test_deletingThePlayingMixAnimatesTheUnlink() {
            const sounds = addSounds(["sound"])
            const view = createTemporaryObject(mixer, scene)
            const mix = environment.managedObjectContext.insert("Mix") as Mix
            mix.name = "Evening"
            environment.mixerEngine.selectedMix = mix
            const saveMix = findChild(view, "saveMixItem")
            compare(saveMix.color, Colors.Gem)
            mouseClick(saveMix)
            const sheet = findChild(view, "mixDeletionSheet")
            tryVerify(() => sheet.opened)
            let button = null
            tryVerify(() => (button = findChild(sheet, "deleteButton")) !== null)
            mouseClick(button)

            compare(environment.mixerEngine.selectedMix, null)
            compare(saveMix.icon, "heart")
            verify(!Qt.colorEqual(saveMix.color, Colors.Snow))
            const leavingIcon = findChild(saveMix, "leavingIcon")
            compare(leavingIcon.name, "heart.fill")
            verify(leavingIcon.visible)
            tryCompare(saveMix, "color", Colors.Snow)
            tryVerify(() => !leavingIcon.visible)
            compare(environment.mixerEngine.selectedSounds.length, 1)
            verify(environment.mixerEngine.isPlaying)
            compare(environment.mixerEngine.selectedSounds[0], sounds[0])
        }

        function test_timerItemShowsTheCountdown() {
            addSounds(["sound"])
            const view = createTemporaryObject(mixer, scene)
            const timerItem = findChild(view, "timerItem")
            compare(timerItem.icon, "timer.add.new")
            compare(timerItem.text, "Set Time")
            compare(timerItem.Accessible.name, "Set Time")
            mouseClick(timerItem)
            tryVerify(() => view.isShowingTimerSelection)
            findChild(view, "timerSelectionSheet").close()

            const timer = environment.managedObjectContext.insert("SleepTimer") as SleepTimer
            timer.timerType = "Countdown"
            timer.durationInSeconds = 5400
            environment.mixerEngine.selectedTimer = timer
            compare(timerItem.icon, "timer.check")
            compare(timerItem.text, "01:30:00")
            compare(timerItem.color, Colors.PotionDenotive)
            environment.mixerEngine.selectedTimer = null
            environment.managedObjectContext.deleteObject(timer)
        }

        function test_playPauseFlipsThePlayingState() {
            addSounds(["sound"])
            const view = createTemporaryObject(mixer, scene)
            const button = findChild(view, "playPauseButton")
            compare(button.Accessible.name, "Pause")
            compare(findChild(button, "icon").name, "pause")
            mouseClick(button)
            verify(!environment.mixerEngine.isPlaying)
            compare(button.Accessible.name, "Play")
            compare(findChild(button, "icon").name, "play")
            compare(environment.haptics(), ["light"])
            mouseClick(button)
            verify(environment.mixerEngine.isPlaying)
            compare(environment.haptics(), ["light", "light"])

            // The light haptic is felt only while the setting is on (or, as
            // above, was never written).
            UserDefaults.isHapticTouchEnabled.value = false
            mouseClick(button)
            verify(!environment.mixerEngine.isPlaying)
            compare(environment.haptics(), ["light", "light"])
            UserDefaults.isHapticTouchEnabled.value = true
            mouseClick(button)
            compare(environment.haptics(), ["light", "light", "light"])
        }
    }
}
