import QtQuick
import QtTest

// Run by qml_warnings_fail.sh, not with the other files of the runner: each
// failing case shows that a QML warning fails the test function it is printed in.
Item {
    id: scene

    Component {
        id: unresolved
        Rectangle { color: NoSuchSingleton.colour }
    }

    Component {
        id: loop
        Item {
            width: height + 1
            height: width + 1
        }
    }

    Component {
        id: plain
        Item {}
    }

    Component {
        id: nullRead
        Item {
            property var nothing: null
            property int length: nothing.length
        }
    }

    TestCase {
        name: "Warnings"
        // Started before the window shows, a test runs while the file is still
        // being made, and the engine drops the errors of bindings made then.
        when: windowShown

        function test_referenceErrorFails() {
            createTemporaryObject(unresolved, scene)
        }

        function test_bindingLoopFails() {
            createTemporaryObject(loop, scene)
        }

        function test_typeErrorFails() {
            createTemporaryObject(nullRead, scene)
        }

        function test_anExpectedWarningPasses() {
            ignoreWarning(/ReferenceError: NoSuchSingleton is not defined/)
            createTemporaryObject(unresolved, scene)
        }

        function test_noWarningPasses() {
            verify(createTemporaryObject(plain, scene))
        }
    }
}
