import QtQuick
import QtTest
import Lunavendrel.App

TestCase {
    id: testCase

    name: "SplashScreen"
    width: 430
    height: 932
    visible: true
    when: windowShown

    Component {
        id: splash
        SplashScreen { anchors.fill: parent }
    }

    function test_theNameComesFirstThenTheSloganPartsInTurn() {
        const view = createTemporaryObject(splash, testCase)
        const shown = []
        view.isShowingFirstSloganPartChanged.connect(function () { shown.push("first") })
        view.isShowingSecondSloganPartChanged.connect(function () { shown.push("second") })
        verify(view.isShowingLunavendrel)
        compare(shown, [])
        tryCompare(shown, "length", 2, 10000)
        compare(shown, ["first", "second"])
    }
}
