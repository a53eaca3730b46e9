import QtQuick
import QtTest
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Testing

TestCase {
    id: test
    name: "ScreenEnvironment"
    when: windowShown

    ScreenEnvironment { id: environment }

    function test_theRunnerIsNamedAsTheAppIs() {
        compare(Qt.application.name, "Lunavendrel")
        compare(Qt.application.organization, "Lunavendrel")
        verify(/^\d+\.\d+\.\d+$/.test(Qt.application.version), Qt.application.version)
    }

    function test_theClockDrivesTheEngine() {
        environment.now = new Date(2025, 0, 1, 22, 0, 0)
        const timer = environment.managedObjectContext.insert("SleepTimer") as SleepTimer
        timer.timerType = "Clock"
        timer.timerDate = new Date(2024, 5, 3, 23, 30, 0)
        environment.mixerEngine.selectedTimer = timer
        compare(environment.mixerEngine.timeLeftInSeconds, 5400)
        environment.mixerEngine.selectedTimer = null
    }

    function test_hapticsAreRecorded() {
        environment.clearRecords()
        const sounds = []
        for (let index = 0; index < 11; ++index)
            sounds.push(environment.addSound("tone" + index, "sound"))
        for (const sound of sounds)
            environment.mixerEngine.toggleSound(sound, 0.5)
        tryVerify(() => !environment.mixerEngine.isLoadingSounds)
        // The eleventh sound is over the limit.
        compare(environment.haptics(), ["error"])
        verify(environment.mixerEngine.isShowingMaximumSoundsSelectedAlert)
        for (const sound of sounds)
            environment.mixerEngine.removeSound(sound)
    }
}
