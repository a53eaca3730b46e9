import QtQuick
import QtTest
import Lunavendrel.Browser
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Store
import Lunavendrel.Testing

// The screens reach the services of the environment that lives now: a test
// may make a fresh one per test case, and none is reached once it has gone.
// A state object that a view makes uses them too, unless given its own.
TestCase {
    id: test
    name: "ServiceEnvironments"
    when: windowShown

    Component { id: environmentMaker; ScreenEnvironment {} }
    // A state object with all three services that views make.
    Component { id: tileStateMaker; SoundTileState {} }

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

    function test_stateObjectsUseTheEnvironmentUnlessGivenTheirOwn() {
        const services = ["managedObjectContext", "mixerEngine", "firebaseManager"]
        const made = createTemporaryObject(tileStateMaker, test)
        for (const name of services)
            verify(made[name] === null, name)
        const first = createTemporaryObject(environmentMaker, test)
        const given = createTemporaryObject(tileStateMaker, test, {
            managedObjectContext: first.managedObjectContext,
            mixerEngine: first.mixerEngine,
            firebaseManager: first.firebaseManager
        })
        const second = createTemporaryObject(environmentMaker, test)
        for (const name of services) {
            verify(made[name] === second[name], name + " follows the environment of now")
            verify(given[name] === first[name], name + " stays the one given")
        }
        second.destroy()
        tryVerify(() => services.every(name => made[name] === null))
        for (const name of services)
            verify(given[name] === first[name], name)
    }
}
