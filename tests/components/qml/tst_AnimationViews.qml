import QtQuick
import QtTest
import Qt.labs.lottieqt
import Lunavendrel.Components

Item {
    id: scene
    width: 200
    height: 200

    TestCase {
        id: testCase
        name: "AnimationViews"
        when: windowShown

        Component {
            id: lottieView
            LottieView {
                width: 100
                height: 100
                lottieLoopMode: LottieView.Loop
            }
        }

        Component {
            id: loadingAnimation
            LoadingAnimation {
                width: 80
                height: 80
                animationSpeed: 0.2
                shouldFinish: QtObject { property bool value: false }
            }
        }

        function test_fileIsReadOnceWhenTheViewIsMade() {
            const view = createTemporaryObject(lottieView, scene, { filename: "MixPlayingLottie" })
            tryCompare(view.animationView, "status", LottieAnimation.Ready)
            const source = view.animationView.source
            view.filename = "CheckmarkLottie"
            compare(view.animationView.source, source)
        }

        function test_missingFileShowsNothing() {
            const view = createTemporaryObject(lottieView, scene, { filename: "NoSuchLottie", isPlaying: true })
            compare(view.animationView.source, "")
            view.isPlaying = false
            compare(view.animationView.status, LottieAnimation.Null)
        }

        function test_finishesOnceAndStaysFinished() {
            const view = createTemporaryObject(loadingAnimation, scene)
            verify(view.isAnimating)
            verify(!view.isFinishing)
            // Two changes in a row: the second finishing step finds the work finished.
            view.shouldFinish.value = true
            view.shouldFinish.value = false
            tryCompare(view, "isFinishing", true)
            wait(500)
            verify(view.isFinishing)
        }
    }
}
