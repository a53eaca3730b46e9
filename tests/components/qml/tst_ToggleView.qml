import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Settings

// Touch needs a visible parent: the objects under test live in `scene`.
Item {
    id: scene
    width: 430
    height: 200

    TestCase {
        id: testCase
        name: "ToggleView"
        when: windowShown

        readonly property FlagSetting hapticSetting: UserDefaults.isHapticTouchEnabled

        Component {
            id: row
            ToggleView {
                width: 390
                title: "Play with other apps"
                isOn: QtObject { property bool value: false }
            }
        }

        function toggleOf(view) {
            return findChild(view, "toggle")
        }

        function test_oneLightHapticPerTapWhileEnabled_data() {
            return [
                { tag: "enabled", enabled: true, haptics: 3 },
                { tag: "disabled", enabled: false, haptics: 0 },
            ]
        }

        function test_oneLightHapticPerTapWhileEnabled(data) {
            testCase.hapticSetting.value = data.enabled
            const view = createTemporaryObject(row, scene)
            waitForRendering(view)
            haptics.start()

            for (let tap = 1; tap <= 3; ++tap) {
                mouseClick(toggleOf(view))
                compare(view.isOn.value, tap % 2 === 1, "the switch flips its flag")
            }
            compare(haptics.lightImpacts(), data.haptics)
            compare(haptics.total(), data.haptics)
        }

        function test_settingIsReadAtTheMomentOfTheTap() {
            testCase.hapticSetting.value = false
            const view = createTemporaryObject(row, scene)
            waitForRendering(view)
            haptics.start()

            mouseClick(toggleOf(view))
            testCase.hapticSetting.value = true
            mouseClick(toggleOf(view))
            compare(haptics.lightImpacts(), 1)
        }

        // The Haptic Touch switch itself: the haptic follows the setting as
        // it was when the tap came, before the switch wrote it.
        function test_hapticSwitchReadsTheSettingBeforeItsOwnFlip_data() {
            return [
                { tag: "mouse", byKeyboard: false },
                { tag: "keyboard", byKeyboard: true },
            ]
        }

        function test_hapticSwitchReadsTheSettingBeforeItsOwnFlip(data) {
            testCase.hapticSetting.value = true
            const view = createTemporaryObject(row, scene, { isOn: testCase.hapticSetting })
            waitForRendering(view)
            const toggle = toggleOf(view)
            const tap = () => {
                if (data.byKeyboard) {
                    toggle.forceActiveFocus()
                    keyClick(Qt.Key_Space)
                } else {
                    mouseClick(toggle)
                }
            }
            haptics.start()

            tap()
            compare(testCase.hapticSetting.value, false)
            compare(haptics.lightImpacts(), 1, "turning haptics off gives the tap's haptic")
            tap()
            compare(testCase.hapticSetting.value, true)
            compare(haptics.total(), 1, "turning haptics on gives none")
        }

        function test_followsItsFlagWhenAnotherScreenWritesIt() {
            const view = createTemporaryObject(row, scene, { isOn: testCase.hapticSetting })
            testCase.hapticSetting.value = false
            verify(!toggleOf(view).checked)
            testCase.hapticSetting.value = true
            verify(toggleOf(view).checked)
        }
    }
}
