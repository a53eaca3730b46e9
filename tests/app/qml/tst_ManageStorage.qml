import QtQuick
import QtTest
import Lunavendrel.App
import Lunavendrel.Components
import Lunavendrel.Testing

// The storage screen over real files. Its veil holds touches for its first
// 2.0 s, so each test waits for it to go before tapping.
Item {
    id: scene
    width: 430
    height: 932

    ScreenEnvironment { id: environment }

    Component {
        id: screen
        ManageStorage {
            anchors.fill: parent
        }
    }

    TestCase {
        id: testCase
        name: "ManageStorage"
        when: windowShown

        property var added: []

        // Sheets live in the window's overlay, outside the screen's tree.
        function showing(name) {
            return AccessibleTree.named(scene.Window.window.contentItem, name)
        }

        function tap(name) {
            tryVerify(() => showing(name) !== null, 5000, name)
            mouseClick(showing(name))
        }

        function addSound(id, name) {
            const sound = environment.addSound(id, "sound")
            sound.name = name
            testCase.added.push(sound)
            return sound
        }

        function shownScreen() {
            const view = createTemporaryObject(screen, scene)
            tryVerify(() => !findChild(view, "loadingVeil").visible, 5000)
            return view
        }

        function cleanup() {
            for (const sound of testCase.added)
                environment.managedObjectContext.deleteObject(sound)
            testCase.added = []
            verify(environment.managedObjectContext.save())
        }

        function test_namesShowCapitalisedAndTheQuestionRaw() {
            const noise = addSound("noise", "white NOISE")
            verify(environment.managedObjectContext.save())
            shownScreen()
            tap("White Noise")
            // The name is one isolated run inside the question.
            const question = "Are you sure you want to delete \u2068white NOISE\u2069? "
                             + "You can download it again anytime."
            tryVerify(() => showing(question) !== null)
            tap("Cancel")
            tryVerify(() => showing("Deleting Sound") === null)
            verify(environment.fileExists(noise.localAudioFileURL))
        }

        function test_aListedSoundInAMixBlocksEveryDeletion() {
            const rain = addSound("rain", "Rain")
            addSound("wind", "Wind")
            const mix = environment.managedObjectContext.insert("Mix")
            mix.sounds = { "rain": 0.5 }
            testCase.added.push(mix)
            verify(environment.managedObjectContext.save())
            const view = shownScreen()
            const deleteAll = findChild(view, "deleteAllButton")

            for (const name of ["Wind", deleteAll.title]) {
                tap(name)
                tryVerify(() => showing("Unable to Delete") !== null)
                tap("OK")
                tryVerify(() => showing("Unable to Delete") === null)
            }
            verify(environment.fileExists(rain.localAudioFileURL))
            compare(rain.localAudioFilePath, "sounds/rain/rain.mp3")
        }

        function test_deletingThePlayingLastSoundLeavesTheEmptyState() {
            const brook = addSound("brook", "Brook")
            verify(environment.managedObjectContext.save())
            const file = brook.localAudioFileURL
            environment.mixerEngine.toggleSound(brook, 0.5)
            tryVerify(() => !environment.mixerEngine.isLoadingSounds)
            const view = shownScreen()
            tap("Brook")
            tap("Delete Sound")
            tryVerify(() => showing("No downloaded sounds") !== null)
            verify(!environment.fileExists(file))
            compare(brook.localAudioFilePath, undefined)
            verify(!environment.mixerEngine.isSelected(brook))
            verify(showing("Manage Storage"))
            verify(showing("Back"))
        }

        function test_deleteAllAfterItsConfirmation() {
            const sounds = [addSound("fire", "Fire"), addSound("sea", "Sea")]
            verify(environment.managedObjectContext.save())
            const view = shownScreen()
            tap(findChild(view, "deleteAllButton").title)
            tryVerify(() => showing("Deleting All Sounds") !== null)
            // The sheet's own button, not the screen's.
            tap("Delete All")
            tryVerify(() => showing("No downloaded sounds") !== null)
            for (const sound of sounds)
                compare(sound.localAudioFilePath, undefined)
        }
    }
}
