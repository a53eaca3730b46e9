import QtQuick
import QtTest
import Lunavendrel.Library
import Lunavendrel.Store
import Lunavendrel.Testing

TestCase {
    id: test
    name: "StoreFromQml"
    when: windowShown

    ScreenEnvironment { id: environment }

    Component {
        id: soundsByName
        FetchedResultsModel {
            context: environment.managedObjectContext
            entityName: "Sound"
            sortDescriptors: [{ "key": "name", "comparison": "localizedStandard" }]
        }
    }

    Component {
        id: favourites
        FetchedResultsModel {
            context: environment.managedObjectContext
            entityName: "Sound"
            predicate: ({ "isFavorite": true })
        }
    }

    function names(model: FetchedResultsModel): list<string> {
        const result = []
        for (let row = 0; row < model.count; ++row)
            result.push((model.objectAt(row) as Sound).safeName)
        return result
    }

    function init() {
        for (const id of ["Rain", "brook", "Creek"])
            environment.addSound(id, "sound")
        gc()
        verify(environment.managedObjectContext.save())
    }

    function cleanup() {
        const all = createTemporaryObject(soundsByName, test)
        for (let row = all.count - 1; row >= 0; --row)
            environment.managedObjectContext.deleteObject(all.objectAt(row))
        verify(environment.managedObjectContext.save())
    }

    function test_fetchFollowsInsertsAndSaves() {
        const model = createTemporaryObject(soundsByName, test)
        compare(model.error, "")
        compare(names(model), ["brook", "Creek", "Rain"])

        const sound = environment.managedObjectContext.insert("Sound") as Sound
        sound.name = "Ashes"
        sound.id = "ashes"
        compare(names(model), ["Ashes", "brook", "Creek", "Rain"])
        verify(environment.managedObjectContext.save())
        compare(model.count, 4)
    }

    function test_deletedRecordIsInvalidAfterSave() {
        const model = createTemporaryObject(soundsByName, test)
        const brook = model.objectAt(0) as Sound
        verify(brook.isValid)
        environment.managedObjectContext.deleteObject(brook)
        compare(names(model), ["Creek", "Rain"])
        verify(brook.isValid)
        verify(environment.managedObjectContext.save())
        verify(!brook.isValid)
    }

    function test_predicateFollowsChanges() {
        const model = createTemporaryObject(favourites, test)
        compare(model.count, 0)
        const all = createTemporaryObject(soundsByName, test)
        const brook = all.objectAt(0) as Sound
        brook.isFavorite = true
        compare(names(model), ["brook"])
        brook.isFavorite = false
        compare(model.count, 0)
    }

    function test_failuresAreHandedBack() {
        ignoreWarning(/no entity named “Nothing”/)
        compare(environment.managedObjectContext.insert("Nothing"), null)
        const model = createTemporaryObject(soundsByName, test, { entityName: "Nothing" })
        verify(model.error.length > 0)
        compare(model.count, 0)
    }

    function test_fileURLsAndTypes() {
        const sound = environment.addSound("wind", "music")
        compare(sound.soundType, SoundType.Music)
        sound.type = "anything"
        compare(sound.soundType, SoundType.Sound)
        verify(sound.localAudioFileURL.toString().startsWith("file:"))
        sound.localIconFilePath = "sounds/wind/wind.png"
        compare(sound.localIconFileURL.toString(), "file://" + environment.dataRoot + "/Library/sounds/wind/wind.png")
    }

    function test_listsWrittenFromQml() {
        const sound = environment.addSound("fire", "sound")
        sound.categories = ["Nature", "Night"]
        compare(sound.safeCategories, ["Nature", "Night"])
        ignoreWarning(/Sound.tags cannot hold/)
        sound.tags = [1]
        compare(sound.safeTags, [])
    }
}
