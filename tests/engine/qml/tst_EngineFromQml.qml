import QtQuick
import QtTest
import Lunavendrel.Browser
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Testing

TestCase {
    id: test
    name: "EngineFromQml"
    when: windowShown

    ScreenEnvironment { id: environment }

    readonly property MixerEngine engine: environment.mixerEngine

    Component {
        id: selectionOf
        SoundSelection { mixerEngine: test.engine }
    }

    SignalSpy { id: rowChanges; target: test.engine.selection; signalName: "dataChanged" }
    SignalSpy { id: played; target: test.engine; signalName: "soundPlayed" }

    // A tile's tap, as the Sounds screen makes it.
    SoundTileState { id: tileState }

    function tap(sound: Sound) {
        tileState.sound = sound
        tileState.handleTap()
    }

    function cleanup() {
        // Sounds still on their way in join first, and go with the rest.
        tryVerify(() => !engine.isLoadingSounds)
        while (engine.selection.count > 0)
            engine.removeSound(engine.selection.soundAt(0))
        engine.selectedMix = null
    }

    function test_selectionFollowsTheEngine() {
        const rain = environment.addSound("Rain", "sound")
        const wind = environment.addSound("Wind", "sound")
        const rainSelection = createTemporaryObject(selectionOf, test, { sound: rain })
        verify(!rainSelection.isSelected)
        compare(engine.nowPlayingTitle, "")
        compare(engine.nowPlayingArtist, "0 items")

        engine.toggleSound(rain, 0.5)
        tryVerify(() => !engine.isLoadingSounds)
        verify(rainSelection.isSelected)
        compare(engine.selection.count, 1)
        compare(engine.selection.soundAt(0), rain)
        compare(engine.nowPlayingTitle, "Rain")
        compare(engine.nowPlayingArtist, "1 item")

        engine.toggleSound(wind, 0.5)
        tryVerify(() => !engine.isLoadingSounds)
        compare(engine.nowPlayingTitle, "Rain & Wind")
        compare(engine.nowPlayingArtist, "2 items")

        rowChanges.clear()
        engine.selection.setVolume(1, 0.25)
        compare(environment.nodeVolume(wind), 0.25)
        compare(rowChanges.count, 1)
        compare(rowChanges.signalArguments[0][0].row, 1)
        engine.setNodeVolume(rain, 0.75)
        compare(rowChanges.count, 2)

        engine.toggleSound(rain, 0.5)
        tryVerify(() => !engine.isLoadingSounds)
        verify(!rainSelection.isSelected)
        compare(engine.selection.count, 1)
        compare(engine.nowPlayingTitle, "Wind")
    }

    function test_tapPlaysAtHalfVolumeAndClearsTheMix() {
        const brook = environment.addSound("Brook", "sound")
        verify(environment.managedObjectContext.save())
        environment.putHostedFile("sounds/Brook/Brook.png", "icon")
        const mix = environment.managedObjectContext.insert("Mix") as Mix
        engine.selectedMix = mix
        played.clear()
        tap(brook)
        tryVerify(() => !engine.isLoadingSounds)
        compare(engine.selectedMix, null)
        compare(engine.nodeVolume(brook), 0.5)
        compare(played.count, 1)
        compare(played.signalArguments[0][0], brook)
        // The icon was missing: its download from hosted storage starts.
        compare(brook.localIconFilePath, "sounds/Brook/Brook.png")
        tryVerify(() => environment.fileExists(brook.localIconFileURL))

        tap(brook)
        compare(engine.selection.count, 0)
        compare(played.count, 2)
    }

    function test_tapDownloadsMissingAudioFirst() {
        const wind = environment.addSoundWithoutFile("Wind", "sound")
        environment.putHostedAudio("Wind")
        environment.putHostedFile("sounds/Wind/Wind.png", "icon")
        played.clear()
        tap(wind)
        verify(engine.audioDownloadTasks["Wind"] !== undefined)
        compare(played.count, 0)
        tryCompare(played, "count", 1)
        compare(wind.localAudioFilePath, "sounds/Wind/Wind.mp3")
        tryCompare(engine.selection, "count", 1)
    }
}
