import QtQuick
import QtTest
import Lunavendrel.Browser
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Settings
import Lunavendrel.Testing

// Touch needs a visible parent: the tiles under test live in `scene`.
Item {
    id: scene
    width: 400
    height: 400

TestCase {
    id: test
    name: "SoundTiles"
    when: windowShown

    ScreenEnvironment { id: environment }

    readonly property MixerEngine engine: environment.mixerEngine

    Component {
        id: hangedTile
        HangedSoundBox {}
    }

    Component {
        id: listedTile
        ListedSoundBox {
            width: 360
            category: "white noise"
        }
    }

    Component {
        id: iconView
        SoundIconView { shadowRadius: 2 }
    }

    Component {
        id: ringHolder
        Item {
            property real fraction: 0
            readonly property alias ring: ring
            SoundAudioDownloadProgressView {
                id: ring
                width: 38
                height: 38
                progress: parent.fraction
                onProgressWriteRequested: value => parent.fraction = value
            }
        }
    }

    SignalSpy { id: saves; target: environment.managedObjectContext; signalName: "didSave" }

    function init() {
        environment.clearRecords()
        saves.clear()
    }

    function cleanup() {
        environment.releaseHostedFiles()
        // Sounds still on their way in join first, and go with the rest.
        tryVerify(() => !engine.isLoadingSounds)
        while (engine.selection.count > 0)
            engine.removeSound(engine.selection.soundAt(0))
        engine.selectedMix = null
        engine.isPlaying = true
        engine.isShowingMaximumSoundsSelectedAlert = false
        UserDefaults.isHapticTouchEnabled.value = true
        UserDefaults.lastSoundsUpdateDate.value = undefined
    }

    function eventNames() {
        return environment.trackedEvents().map(event => event.event)
    }

    // A saved sound with its audio and a readable icon, so a tap repairs nothing.
    function downloadedSound(id, type) {
        const sound = environment.addSound(id, type || "sound")
        sound.localIconFilePath = "sounds/" + id + "/" + id + ".png"
        verify(environment.writeImage(sound.localIconFileURL, 24, 24))
        verify(environment.managedObjectContext.save())
        saves.clear()
        gc()
        return sound
    }

    function tile(component, sound) {
        const made = createTemporaryObject(component, scene, { sound: sound })
        verify(made)
        waitForRendering(made)
        return made
    }

    function test_tapAddsAnUnselectedSound() {
        const rain = downloadedSound("Rain")
        engine.selectedMix = environment.managedObjectContext.insert("Mix") as Mix
        engine.isPlaying = false
        const box = tile(hangedTile, rain)
        mouseClick(box)
        tryVerify(() => !engine.isLoadingSounds)
        const events = environment.trackedEvents()
        compare(events.map(event => event.event), ["Tapped Sound", "Played Sound"])
        const properties = { "Name": "Rain", "Type": "Sound", "Categories": [], "Tags": [] }
        compare(events[0].properties, properties)
        compare(events[1].properties, properties)
        compare(environment.haptics(), ["light"])
        compare(engine.selectedMix, null)
        compare(environment.nodeVolume(rain), 0.5)
        verify(engine.isPlaying)
        verify(box.isSelected)
        compare(saves.count, 0)
    }

    function test_tapOnASelectedSoundRemovesIt() {
        const wind = downloadedSound("Wind", "brainwave")
        engine.toggleSound(wind, 0.8)
        tryVerify(() => !engine.isLoadingSounds)
        const box = tile(listedTile, wind)
        verify(box.isSelected)
        mouseClick(box)
        compare(eventNames(), ["Played Sound"])
        compare(environment.trackedEvents()[0].properties["Type"], "Brainwave")
        compare(environment.haptics(), ["light"])
        verify(!box.isSelected)
        compare(engine.selection.count, 0)
    }

    function test_theEleventhSoundRaisesTheAlert() {
        for (let i = 0; i < 10; ++i)
            engine.toggleSound(environment.addSound("Tone" + i), 0.5)
        tryVerify(() => !engine.isLoadingSounds)
        engine.selectedMix = environment.managedObjectContext.insert("Mix") as Mix
        const box = tile(hangedTile, downloadedSound("Eleventh"))
        mouseClick(box)
        compare(eventNames(), ["Tapped Sound", "Played Sound"])
        compare(environment.haptics(), ["light", "error"])
        verify(engine.isShowingMaximumSoundsSelectedAlert)
        compare(engine.selection.count, 10)
        verify(!box.isSelected)
        compare(engine.selectedMix, null)

        // With haptics off the same tap gives none.
        environment.clearRecords()
        UserDefaults.isHapticTouchEnabled.value = false
        mouseClick(box)
        compare(environment.haptics(), [])
        compare(eventNames(), ["Tapped Sound", "Played Sound"])
    }

    function test_tapDownloadsMissingAudioFirst() {
        const brook = environment.addSoundWithoutFile("Brook")
        brook.localIconFilePath = "sounds/Brook/Brook.png"
        verify(environment.writeImage(brook.localIconFileURL, 24, 24))
        environment.putHostedAudio("Brook")
        environment.holdHostedFile("sounds/Brook/Brook.mp3")
        const box = tile(listedTile, brook)
        // The ring starts from the last fraction this tile showed.
        box.tileState.audioDownloadProgress = 0.3

        let downloadingWhilePlayed = false
        const played = () => {
            downloadingWhilePlayed = box.isDownloading && engine.audioDownloadTasks["Brook"] !== undefined
        }
        engine.soundPlayed.connect(played)
        mouseClick(box)
        verify(box.isDownloading)
        verify(!box.enabled)
        const ring = findChild(box, "downloadRing")
        verify(ring && ring.visible)
        compare(ring.percentageText, "30%")
        // Gestures are ignored while the download runs.
        mouseClick(box)
        box.tileState.handleLongPress()
        compare(eventNames(), ["Tapped Sound"])
        verify(!brook.isFavorite)

        environment.releaseHostedFiles()
        tryVerify(() => !box.isDownloading)
        engine.soundPlayed.disconnect(played)
        verify(downloadingWhilePlayed)
        compare(brook.localAudioFilePath, "sounds/Brook/Brook.mp3")
        verify(saves.count >= 1)
        compare(eventNames(), ["Tapped Sound", "Played Sound"])
        verify(box.isSelected)
        verify(box.enabled)
        compare(box.tileState.audioDownloadProgress, 1)
    }

    function test_aFailedDownloadPlaysNothing() {
        const creek = environment.addSoundWithoutFile("Creek")
        const box = tile(hangedTile, creek)
        mouseClick(box)
        verify(box.isDownloading)
        tryVerify(() => !box.isDownloading)
        compare(eventNames(), ["Tapped Sound"])
        compare(engine.selection.count, 0)
        compare(creek.localAudioFilePath, undefined)
        verify(box.enabled)
    }

    function test_aMissingFileBehindAStoredPathDownloadsAgain() {
        const fire = downloadedSound("Fire")
        verify(environment.removeFile(fire.localAudioFileURL))
        environment.putHostedAudio("Fire")
        const box = tile(hangedTile, fire)
        mouseClick(box)
        verify(box.isDownloading)
        tryVerify(() => box.isSelected)
        verify(environment.fileExists(fire.localAudioFileURL))
        compare(eventNames(), ["Tapped Sound", "Played Sound"])
    }

    function test_everyTapRepairsAMissingIcon() {
        const owl = environment.addSound("Owl")
        environment.putHostedImage("sounds/Owl/Owl.png", 24, 24)
        const box = tile(hangedTile, owl)
        verify(box.iconBlock.icon.isShowingFallback)
        mouseClick(box)
        compare(owl.localIconFilePath, "sounds/Owl/Owl.png")
        compare(saves.count, 1)
        // The finished download shows the icon in place of the fallback.
        tryVerify(() => !box.iconBlock.icon.isShowingFallback)

        // Deleted again: the tap that takes the sound out repairs it too.
        verify(environment.removeFile(owl.localIconFileURL))
        mouseClick(box)
        verify(!box.isSelected)
        tryVerify(() => environment.fileExists(owl.localIconFileURL))
    }

    function test_theIconReloadsWhenItsDownloadEnds() {
        const bell = downloadedSound("Bell")
        verify(environment.writeImage(bell.localIconFileURL, 24, 12))
        const box = tile(hangedTile, bell)
        const icon = box.iconBlock.icon
        compare(icon.iconHeight, icon.iconWidth / 2)
        // A new file at the same path, announced through soundsToRefresh.
        environment.putHostedImage("sounds/Bell/Bell.png", 12, 24)
        compare(environment.firebaseManager.downloadFile("Bell", "png"), "sounds/Bell/Bell.png")
        tryCompare(icon, "iconHeight", icon.iconWidth * 2)

        environment.putHostedFile("sounds/Bell/Bell.png", "not an image")
        environment.firebaseManager.downloadFile("Bell", "png")
        tryVerify(() => icon.isShowingFallback)
    }

    // Icons are drawn once for every tile that shows them alike: an icon
    // drawn before in one look and shown again in it has the pixels of its
    // first drawing, and one that differs in a single thing a drawing
    // depends on (tint, glow, width, a file read afresh) is drawn anew.
    function test_sharedIconDrawingsKeepEachLook_data() {
        return [
            { tag: "tint", first: { color: "white" }, other: { color: "#ff8060" } },
            { tag: "glow", first: { shadowColor: "transparent" }, other: { shadowColor: Qt.rgba(0, 0, 0, 0.5) } },
            { tag: "width", first: { iconWidth: 24 }, other: { iconWidth: 26 } },
            { tag: "file read afresh", first: {}, other: {}, rewrite: true }
        ]
    }

    function test_sharedIconDrawingsKeepEachLook(data) {
        const sound = downloadedSound("Icon " + data.tag)
        let shown = null
        // Each look in a view of its own, alone in the scene.
        const grab = (look) => {
            if (shown)
                shown.visible = false
            shown = createTemporaryObject(iconView, scene, Object.assign({ sound: sound }, look))
            waitForRendering(shown)
            return { view: shown, image: grabImage(shown) }
        }
        const firstDrawing = grab(data.first)
        if (data.rewrite) {
            verify(environment.writeImage(sound.localIconFileURL, 24, 12))
            firstDrawing.view.reload()
            waitForRendering(firstDrawing.view)
        }
        const other = grab(data.other)
        verify(!other.image.equals(firstDrawing.image), "the other look is drawn anew")
        const again = grab(data.first)
        if (!data.rewrite)
            verify(again.image.equals(firstDrawing.image), "the first look shows as first drawn")
        // A view given the other look shows what was drawn for it.
        Object.assign(again.view, data.other)
        waitForRendering(again.view)
        verify(grabImage(again.view).equals(other.image), "the other look shows as drawn")
    }

    function test_longPressMarksAndUnmarks() {
        const rain = downloadedSound("Rain")
        const box = tile(hangedTile, rain)
        mousePress(box)
        tryVerify(() => rain.isFavorite, 2000)
        mouseRelease(box)
        verify(box.tileState.isShowingFavoritedAnimation)
        verify(findChild(box, "favoritedAnimation"))
        compare(environment.haptics(), ["medium"])
        compare(environment.trackedEvents(), [{ "event": "Favorited Sound", "properties": { "Name": "Rain" } }])
        compare(saves.count, 1)
        compare(engine.selection.count, 0)

        environment.clearRecords()
        box.tileState.handleLongPress()
        verify(!rain.isFavorite)
        verify(!box.tileState.isShowingFavoritedAnimation)
        verify(!box.tileState.isShowingFavoritedIndication)
        compare(environment.haptics(), ["medium"])
        compare(environment.trackedEvents(), [])
        compare(saves.count, 2)
    }

    function test_aFavoriteShowsItsHeartWhenItAppears() {
        const rain = downloadedSound("Rain")
        rain.isFavorite = true
        const box = tile(listedTile, rain)
        verify(box.tileState.isShowingFavoritedIndication)
        verify(!box.tileState.isShowingFavoritedAnimation)
        verify(findChild(box, "favoritedIndication").visible)
    }

    function test_theCompletionPlaysAfterTheTileHasGone() {
        const sea = environment.addSoundWithoutFile("Sea")
        environment.putHostedAudio("Sea")
        environment.holdHostedFile("sounds/Sea/Sea.mp3")
        const box = createTemporaryObject(hangedTile, scene, { sound: sea })
        mouseClick(box)
        verify(box.isDownloading)
        const gone = Qt.createQmlObject("import QtQuick; QtObject { property QtObject watched }", test)
        gone.watched = box
        box.destroy()
        tryCompare(gone, "watched", null)
        gone.destroy()
        environment.releaseHostedFiles()
        tryCompare(engine.selection, "count", 1)
        compare(engine.selection.soundAt(0), sea)
        compare(eventNames(), ["Tapped Sound", "Played Sound"])
    }

    function test_theSparkleMarksNewSounds_data() {
        return [
            { tag: "no update stored", offset: undefined, isNew: false },
            { tag: "seven days before", offset: 604800, isNew: true },
            { tag: "a second earlier", offset: 604801, isNew: false },
        ]
    }

    function test_theSparkleMarksNewSounds(data) {
        const wind = downloadedSound("Wind")
        wind.creationDate = new Date(1700000000 * 1000)
        UserDefaults.lastSoundsUpdateDate.value = data.offset === undefined ? undefined : 1700000000 + data.offset
        const box = tile(hangedTile, wind)
        compare(box.isNew, data.isNew)
        const sparkle = findChild(box, "sparkle")
        compare(sparkle !== null, data.isNew)
        if (sparkle) {
            verify(sparkle.visible)
            const order = Array.from(sparkle.parent.parent.children)
            verify(order.indexOf(sparkle.parent) < order.indexOf(findChild(box, "name")), "behind the name")
        }
    }

    // A hanged tile's rarely shown parts are built when they show and not before:
    // hidden, each would still be part of every frame drawn.
    function test_rarePartsAreBuiltWhenTheyShow_data() {
        return [
            { tag: "sparkle", part: "sparkle", show: box => {
                UserDefaults.lastSoundsUpdateDate.value = box.sound.creationDateInSeconds + 60
            } },
            { tag: "heart", part: "favoritedIndication", show: box => {
                box.sound.isFavorite = true
                box.tileState.handleAppear()
            } },
            { tag: "download ring", part: "downloadRing", show: box => {
                environment.putHostedAudio(box.sound.safeID)
                environment.holdHostedFile("sounds/" + box.sound.safeID + "/" + box.sound.safeID + ".mp3")
                mouseClick(box)
            } },
        ]
    }

    function test_rarePartsAreBuiltWhenTheyShow(data) {
        const wind = environment.addSoundWithoutFile("Wind")
        wind.creationDate = new Date(1700000000 * 1000)
        const box = tile(hangedTile, wind)
        const part = () => findChild(box, data.part)
        compare(part(), null, "built before it shows")
        data.show(box)
        tryVerify(() => part() && part().visible, 1000, "shown once needed")
        environment.releaseHostedFiles()
        tryVerify(() => !box.isDownloading)
    }

    // Further lines of a long name hang below its 20-point frame: the tile
    // keeps the height of a one-line tile, and nothing is cut off.
    function test_aWrappedNameKeepsTheTileHeight() {
        const rain = downloadedSound("Rain")
        const storm = downloadedSound("Storm")
        storm.name = "thunderstorm over the distant hills"
        const oneLine = tile(hangedTile, rain)
        const wrapped = tile(hangedTile, storm)
        const name = findChild(wrapped, "name")
        verify(name.lineCount > 1)
        compare(name.width, 110)
        compare(wrapped.implicitHeight, oneLine.implicitHeight)
        const frame = findChild(wrapped, "nameFrame")
        compare(frame.height, 20)
        verify(name.mapToItem(frame, 0, name.height).y > frame.height)
        verify(!frame.clip && !wrapped.clip)
    }

    // A name far too long for any tile shows in the lines the tile has room
    // for, the last one ending in "…": three below the hanged tile, two in the
    // listed row, each within its width.
    function test_aVeryLongNameStaysInItsLines_data() {
        return [{ tag: "hanged", component: hangedTile, lines: 3 }, { tag: "listed", component: listedTile, lines: 2 }]
    }

    function test_aVeryLongNameStaysInItsLines(data) {
        const sound = downloadedSound("Long")
        sound.name = "rain over the long grey sea ".repeat(200)
        const box = tile(data.component, sound)
        const name = findChild(box, "name")
        compare(name.lineCount, data.lines)
        verify(name.truncated)
        verify(name.contentWidth <= name.width)
    }

    function test_theSwingFollowsSelectionAndPlayback() {
        const rain = downloadedSound("Rain")
        const box = tile(hangedTile, rain)
        verify(!box.swing.isSwinging)
        mouseClick(box)
        // A paused mix resumes once the sound has joined it.
        tryVerify(() => box.swing.isSwinging)

        engine.isPlaying = false
        verify(!box.swing.isSwinging)
        verify(box.swing.isMoving)
        tryVerify(() => !box.swing.isMoving, 3000)
        compare(box.swing.angle, 0)

        engine.isPlaying = true
        verify(box.swing.isSwinging)
        mouseClick(box)
        verify(!box.swing.isSwinging)

        // A selected tile built while the mix plays swings at once, from -5.
        engine.toggleSound(rain, 0.5)
        tryVerify(() => !engine.isLoadingSounds)
        const again = tile(hangedTile, rain)
        verify(again.swing.isSwinging)
        verify(Math.abs(again.swing.angle) <= 5)
    }

    function test_aTileIsAnAccessibleButton() {
        const rain = downloadedSound("Rain")
        rain.name = "heavy rain"
        const box = tile(hangedTile, rain)
        compare(box.Accessible.role, Accessible.Button)
        compare(box.Accessible.name, "Heavy Rain")
        verify(!box.Accessible.selected)
        box.Accessible.pressAction()
        verify(box.Accessible.selected)
    }

    function test_aCatalogueNameShowsWithoutItsControls_data() {
        return [{ tag: "hanged", component: hangedTile }, { tag: "listed", component: listedTile }]
    }

    function test_aCatalogueNameShowsWithoutItsControls(data) {
        const rain = downloadedSound("Rain")
        rain.name = "\u202eheavy\u0000 rain\u2067"
        const box = tile(data.component, rain)
        compare(box.Accessible.name, "Heavy Rain")
        compare(rain.name, "\u202eheavy\u0000 rain\u2067")
    }

    function test_theListedRowTakesTouchesEverywhere() {
        const rain = downloadedSound("Rain")
        const box = tile(listedTile, rain)
        const badge = findChild(box, "selectionBadge")
        verify(!badge.isSelected)
        // Between the text column and the badge.
        mouseClick(box, box.width - 40, box.height / 2)
        verify(badge.isSelected)
    }

    function test_theRingShowsTheFraction_data() {
        return [
            { tag: "empty", progress: 0, text: "0%", arc: 0 },
            { tag: "half", progress: 0.5, text: "50%", arc: 0.5 },
            { tag: "full", progress: 1, text: "100%", arc: 1 },
            { tag: "beyond full", progress: 1.2, text: "120%", arc: 1 },
            { tag: "a half to even", progress: 0.125, text: "12%", arc: 0.125 },
            { tag: "above a half", progress: 0.135, text: "14%", arc: 0.135 },
        ]
    }

    function test_theRingShowsTheFraction(data) {
        const holder = createTemporaryObject(ringHolder, test, { fraction: data.progress })
        compare(holder.ring.percentageText, data.text)
        compare(holder.ring.arcFraction, data.arc)
    }

    // The percentage keeps its width while the number grows through digits
    // of different shapes.
    function test_theRingDigitsKeepOneWidth() {
        const holder = createTemporaryObject(ringHolder, test, { fraction: 0.11 })
        const percentage = findChild(holder.ring, "percentage")
        const width = percentage.width
        for (const fraction of [0.44, 0.88, 0.10, 0.99]) {
            holder.fraction = fraction
            compare(percentage.width, width, holder.ring.percentageText)
        }
        holder.fraction = 0.07
        const oneDigit = percentage.width
        holder.fraction = 0.01
        compare(percentage.width, oneDigit)
    }

    function test_theRingSetsNaNToZeroAsItAppears() {
        const holder = createTemporaryObject(ringHolder, test, { fraction: NaN })
        compare(holder.fraction, 0)
        compare(holder.ring.percentageText, "0%")
    }
}
}
