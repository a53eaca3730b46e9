import QtQuick
import QtTest
import Lunavendrel.Components
import Lunavendrel.Settings

TestCase {
    name: "HapticFeedback"

    function cleanup() {
        UserDefaults.isHapticTouchEnabled.value = true
    }

    function test_everyKindIsGivenOnlyWhileTheSettingIsOn_data() {
        return [
            { tag: "on", enabled: true, given: ["light", "medium", "heavy", "error"] },
            { tag: "off", enabled: false, given: [] },
        ]
    }

    function test_everyKindIsGivenOnlyWhileTheSettingIsOn(data) {
        UserDefaults.isHapticTouchEnabled.value = data.enabled
        haptics.start()
        HapticFeedback.lightImpact()
        HapticFeedback.mediumImpact()
        HapticFeedback.heavyImpact()
        HapticFeedback.errorNotification()
        compare(haptics.given(), data.given)
    }
}
