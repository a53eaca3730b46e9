import QtQuick
import QtTest
import Lunavendrel.Mixes
import Lunavendrel.Library
import Lunavendrel.Testing

Item {
    id: scene
    width: 430
    height: 932

    TestCase {
        id: test
        name: "MixSheets"
        when: windowShown

        ScreenEnvironment { id: environment }

        Component {
            id: naming
            MixName {
                width: scene.width
            }
        }

        Component {
            id: deletion
            MixDeletion {
                width: scene.width
            }
        }

        Component {
            id: options
            MixOptions {
                width: scene.width
            }
        }

        Component {
            id: dismissSpy
            SignalSpy { signalName: "dismiss" }
        }

        function addMix(name) {
            const mix = environment.managedObjectContext.insert("Mix") as Mix
            mix.id = name + "-id"
            mix.name = name
            verify(environment.managedObjectContext.save())
            return mix
        }

        function test_nameIsHeldToSixteenCharacters_data() {
            return [
                {
                    tag: "17th at the end", start: "Evening rain mix",
                    edit: field => field.insert(16, "!"), result: "Evening rain mix"
                },
                {
                    tag: "typed in the middle", start: "Evening rain mix",
                    edit: field => field.insert(0, "A"), result: "AEvening rain mi"
                },
                {
                    tag: "30-character paste", start: "",
                    edit: field => field.insert(0, "abcdefghijklmnopqrstuvwxyz1234"), result: "abcdefghijklmnop"
                },
                {
                    tag: "16 joined emoji", start: "",
                    edit: field => field.insert(0, "👩‍👩‍👧‍👦".repeat(16)), result: "👩‍👩‍👧‍👦".repeat(16)
                },
            ]
        }

        function test_nameIsHeldToSixteenCharacters(data) {
            const sheet = createTemporaryObject(naming, scene)
            compare(sheet.mixName, "My New Mix")
            sheet.field.text = data.start
            data.edit(sheet.field)
            tryCompare(sheet, "mixName", data.result)
            compare(sheet.field.text, data.result)
        }

        function test_fieldKeepsTheFocus() {
            const sheet = createTemporaryObject(naming, scene)
            tryVerify(() => sheet.isKeyboardShown)
            sheet.forceActiveFocus()
            tryVerify(() => sheet.isKeyboardShown)
        }

        // Tab takes the keyboard from the field to Save: the button keeps its
        // room below, and its focus ring shows whole inside the sheet.
        function test_saveKeepsItsRoomWhenTheFieldLetsGo() {
            const sheet = createTemporaryObject(naming, scene)
            tryVerify(() => sheet.isKeyboardShown)
            const save = findChild(sheet, "saveButton")
            const roomBelow = () => sheet.height - save.mapToItem(sheet, 0, save.height).y
            const withFocus = roomBelow()
            verify(withFocus > 0)
            keyClick(Qt.Key_Tab)
            tryVerify(() => save.activeFocus)
            verify(!sheet.isKeyboardShown)
            compare(roomBelow(), withFocus)
            const ring = findChild(save, "focusRing")
            verify(ring.visible)
            verify(ring.mapToItem(sheet, 0, ring.height).y <= sheet.height, "the ring ends inside the sheet")
        }

        function test_createSavesTheSelectionAsANewMix() {
            const rain = environment.addSound("nameRain", "sound")
            environment.mixerEngine.toggleSound(rain, 0.5)
            tryVerify(() => !environment.mixerEngine.isLoadingSounds)
            const sheet = createTemporaryObject(naming, scene)
            const spy = createTemporaryObject(dismissSpy, test, { target: sheet })
            sheet.field.text = ""
            mouseClick(findChild(sheet, "saveButton"))
            compare(spy.count, 1)
            gc()
            const mix = environment.mixerEngine.selectedMix
            compare(mix.name, "")
            verify(/^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$/.test(mix.id))
            compare(mix.soundVolumes["nameRain"], 0.5)
            compare(environment.mixerEngine.nowPlayingArtist, "Saved Mix")
            verify(environment.mixerEngine.isPlaying)
            environment.mixerEngine.removeSound(rain)
            environment.managedObjectContext.deleteObject(mix)
            verify(environment.managedObjectContext.save())
        }

        function test_renameOpensWithTheNameAndWritesIt() {
            const mix = addMix("Old name")
            const sheet = createTemporaryObject(naming, scene, { mix: mix })
            compare(sheet.mixName, "Old name")
            sheet.field.text = "New name"
            mouseClick(findChild(sheet, "saveButton"))
            compare(mix.name, "New name")
            compare(environment.managedObjectContext.saveError, "")
            environment.managedObjectContext.deleteObject(mix)
            verify(environment.managedObjectContext.save())
        }

        function test_deletionAsksByNameAndItsCloseButtonDeletesNothing() {
            const mix = addMix("Beach")
            const sheet = createTemporaryObject(deletion, scene, { mix: mix })
            const spy = createTemporaryObject(dismissSpy, test, { target: sheet })
            compare(findChild(sheet, "title").text, "Are you sure you want to delete Beach?")
            const close = findChild(sheet, "closeButton")
            verify(close.mapToItem(sheet, 0, 0).x < sheet.width / 2, "the close button is at the leading edge")
            mouseClick(close)
            compare(spy.count, 1)
            verify(mix.isValid)

            environment.mixerEngine.selectedMix = mix
            mouseClick(findChild(sheet, "deleteButton"))
            compare(spy.count, 2)
            compare(environment.mixerEngine.selectedMix, null)
            verify(!mix.isValid)
        }

        // A shorter sheet over the options leaves only their edge in sight,
        // not their controls cut through at its top.
        function test_aSheetOverTheOptionsHidesTheirControls() {
            const mix = addMix("Tides")
            const sheet = createTemporaryObject(options, scene, { mix: mix })
            const shownOpacity = item => item === sheet ? 1 : item.opacity * shownOpacity(item.parent)
            const close = findChild(sheet, "closeButton")
            compare(shownOpacity(close), 1)
            mouseClick(findChild(sheet, "deleteMix"))
            tryCompare(sheet, "isShowingMixDeletion", true)
            tryVerify(() => shownOpacity(close) === 0)
            findChild(sheet, "mixDeletionSheet").close()
            tryVerify(() => shownOpacity(close) === 1)
            environment.managedObjectContext.deleteObject(mix)
            verify(environment.managedObjectContext.save())
        }

        function test_optionsCloseWithTheNamingSheet() {
            const mix = addMix("Dunes")
            const sheet = createTemporaryObject(options, scene, { mix: mix })
            const spy = createTemporaryObject(dismissSpy, test, { target: sheet })
            mouseClick(findChild(sheet, "deleteMix"))
            tryVerify(() => sheet.isShowingMixDeletion)
            findChild(sheet, "mixDeletionSheet").close()
            tryVerify(() => !sheet.isShowingMixDeletion)
            compare(spy.count, 0, "back on the options after a cancelled deletion")

            mouseClick(findChild(sheet, "renameMix"))
            tryVerify(() => sheet.isShowingMixName)
            const namingSheet = findChild(sheet, "mixNameSheet")
            tryCompare(findChild(namingSheet.contentItem, "nameField"), "text", "Dunes")
            namingSheet.close()
            tryCompare(spy, "count", 1)
            compare(mix.name, "Dunes")
            environment.managedObjectContext.deleteObject(mix)
            verify(environment.managedObjectContext.save())
        }
    }
}
