import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Store
import Lunavendrel.Testing

// The screens reach the services of the environment that lives now: a test
// may make a fresh one per test case, and none is reached once it has gone.
TestCase {
    id: test
    name: "ServiceEnvironments"

    Component { id: environmentMaker; ScreenEnvironment {} }

    // What a screen binds to.
    QtObject {
        id: screen
        readonly property ObjectContext managedObjectContext: StoreEnvironment.managedObjectContext
        readonly property MixerEngine mixerEngine: EngineEnvironment.mixerEngine
        readonly property FirebaseManager firebaseManager: LibraryEnvironment.firebaseManager
        readonly property TabBarController tabBarController: TabEnvironment.tabBarController
    }

    readonly property var names: ["managedObjectContext", "mixerEngine", "firebaseManager", "tabBarController"]

    function verifyReached(environment) {
        for (const name of test.names) {
            verify(environment[name] !== null, name)
            verify(screen[name] === environment[name], name)
        }
    }

    function test_aFreshEnvironmentIsReachedUntilItGoes() {
        for (const name of test.names)
            verify(screen[name] === null, name)
        for (let round = 0; round < 2; ++round) {
            const environment = createTemporaryObject(environmentMaker, test)
            verifyReached(environment)
            environment.destroy()
            tryVerify(() => test.names.every(name => screen[name] === null))
        }
    }
}
