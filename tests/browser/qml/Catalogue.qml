import QtQuick
import Lunavendrel.Library
import Lunavendrel.Testing

// Sound records for one test in the environment's store; `clear` deletes
// them again, and puts the engine's browser state back to its start.
QtObject {
    id: catalogue

    required property ScreenEnvironment environment
    property var added: []
    property int serial: 0

    // A sound without audio; `created` in seconds since 1970, or none.
    function add(name, categories, tags, created, isFavorite) {
        const sound = catalogue.environment.addSoundWithoutFile("sound-" + catalogue.serial++, "sound")
        sound.name = name
        sound.categories = categories
        sound.tags = tags
        if (created !== undefined)
            sound.creationDate = new Date(created * 1000)
        sound.isFavorite = isFavorite
        catalogue.added.push(sound)
        return sound
    }

    function clear() {
        for (const sound of catalogue.added)
            catalogue.environment.managedObjectContext.deleteObject(sound)
        catalogue.added = []
        const engine = catalogue.environment.mixerEngine
        engine.isShowingMaximumSoundsSelectedAlert = false
        engine.searchText = ""
        engine.selectedFilter = "all"
        engine.filters = []
        catalogue.environment.clearRecords()
    }
}
