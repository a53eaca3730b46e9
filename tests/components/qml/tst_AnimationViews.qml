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
            waitForRendering(view)
            compare(drawnPixels(view), 0)
        }

        // Pixels of the view that differ from the scene's white background.
        function drawnPixels(view) {
            const image = grabImage(view)
            let drawn = 0
            for (let x = 0; x < image.width; x += 2) {
                for (let y = 0; y < image.height; y += 2) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b < 2.9)
                        drawn += 1
                }
            }
            return drawn
        }

        function test_madePausedStartsPausesAndResumes() {
            const view = createTemporaryObject(lottieView, scene, { filename: "MixPlayingLottie" })
            tryCompare(view.animationView, "status", LottieAnimation.Ready)
            const first = view.animationView.startFrame
            tryVerify(() => drawnPixels(view) > 0, 2000, "the first frame is drawn")
            wait(150)
            compare(view.currentFrame, first, "made paused, it stays still")

            view.isPlaying = true
            tryVerify(() => view.currentFrame > first, 2000, "it starts")
            view.isPlaying = false
            const paused = view.currentFrame
            wait(150)
            compare(view.currentFrame, paused, "it pauses on the current frame")

            view.isPlaying = true
            tryVerify(() => view.currentFrame !== paused, 2000, "it resumes")
        }

        function test_playOnceEndsOnItsLastFrame() {
            const view = createTemporaryObject(lottieView, scene,
                                               { filename: "CheckmarkLottie", lottieLoopMode: LottieView.PlayOnce, isPlaying: true })
            tryCompare(view.animationView, "status", LottieAnimation.Ready)
            tryVerify(() => view.isFinished, 3000)
            compare(view.currentFrame, view.animationView.endFrame)
            tryVerify(() => drawnPixels(view) > 0, 2000, "the last frame is drawn")
            wait(150)
            compare(view.currentFrame, view.animationView.endFrame, "it stays on its last frame")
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
