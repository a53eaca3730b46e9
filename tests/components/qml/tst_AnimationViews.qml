import QtQuick
import QtTest
import Lunavendrel.Components

Item {
    id: scene
    width: 300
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

        // Something opaque over the whole view, as an open sheet is.
        Component {
            id: cover
            Rectangle {
                width: 100
                height: 100
                color: "black"
                OnScreen.isOpaqueCover: true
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
            const view = loopView({})
            verify(view.animationView.isLoaded)
            const source = view.animationView.source
            view.filename = "CheckmarkLottie"
            compare(view.animationView.source, source)
        }

        function test_missingFileShowsNothing() {
            const view = createTemporaryObject(lottieView, scene, { filename: "NoSuchLottie", isPlaying: true })
            compare(view.animationView.source, "")
            verify(!view.animationView.isLoaded)
            waitForRendering(view)
            compare(drawnPixels(grabImage(view)), 0)
        }

        // Pixels of a picture that differ from the scene's white background.
        function drawnPixels(image) {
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

        // The pictures `view` draws while the playing `clock` view moves on by
        // `frames` frames: the window is grabbed at each new frame of the clock,
        // and a grab that differs from the one before counts as a picture.
        function picturesDrawn(view, clock, frames) {
            let shown = grabImage(view)
            let pictures = 0
            for (let moved = 0; moved < frames; ++moved) {
                const frame = clock.currentFrame
                tryVerify(() => clock.currentFrame !== frame, 2000, "the clock moves on")
                const image = grabImage(view)
                if (!image.equals(shown))
                    pictures += 1
                shown = image
            }
            return pictures
        }

        // A view of the mix's looping animation.
        function loopView(properties) {
            return createTemporaryObject(lottieView, scene, Object.assign({ filename: "MixPlayingLottie" }, properties))
        }

        // A playing view beside the others, whose frames pace a test.
        function clockView() {
            return loopView({ x: 150, isPlaying: true })
        }

        // Three seconds of the loop: it stops drawing after a second or so
        // when the frames are not drawn by the view itself.
        readonly property int framesOfARun: 90

        function test_drawsEveryFrameWhilePlaying_data() {
            return [
                { tag: "playing", interrupt: null },
                {
                    tag: "after pause and play",
                    interrupt: view => view.isPlaying = false,
                    resume: view => view.isPlaying = true
                },
                {
                    tag: "after hidden and shown",
                    interrupt: view => view.visible = false,
                    resume: view => view.visible = true
                },
                {
                    tag: "after covered and uncovered",
                    interrupt: view => createTemporaryObject(cover, scene),
                    resume: (view, covering) => covering.destroy()
                }
            ]
        }

        function test_drawsEveryFrameWhilePlaying(data) {
            const view = loopView({ isPlaying: true })
            const clock = clockView()
            if (data.interrupt) {
                tryVerify(() => view.currentFrame > 5, 2000, "it plays before the interruption")
                const covering = data.interrupt(view)
                const interrupted = view.currentFrame
                const image = grabImage(view)
                // Nothing moves while it is interrupted: its frame, and its
                // pixels when they show.
                picturesDrawn(clock, clock, 10)
                compare(view.currentFrame, interrupted, "it stays on its frame")
                verify(!view.animationView.isTicking, "its clock stops")
                if (view.visible && !covering)
                    verify(grabImage(view).equals(image), "it draws nothing")
                data.resume(view, covering)
            }
            const pictures = picturesDrawn(view, view, framesOfARun)
            verify(pictures >= 0.9 * framesOfARun, `${pictures} of ${framesOfARun} frames drawn`)
        }

        function test_madePausedShowsItsFirstFrameAndStaysStill() {
            const view = loopView({})
            const clock = clockView()
            tryVerify(() => drawnPixels(grabImage(view)) > 0, 2000, "the first frame is drawn")
            compare(picturesDrawn(view, clock, 10), 0)
            compare(view.currentFrame, 0)
        }

        function test_playOnceEndsOnItsLastFrame() {
            const view = createTemporaryObject(lottieView, scene, {
                filename: "CheckmarkLottie",
                lottieLoopMode: LottieView.PlayOnce,
                isPlaying: true
            })
            const clock = clockView()
            tryVerify(() => view.isFinished, 3000)
            compare(view.currentFrame, view.animationView.frameCount - 1)
            verify(!view.animationView.isTicking)
            verify(drawnPixels(grabImage(view)) > 0, "the last frame is drawn")
            compare(picturesDrawn(view, clock, 10), 0, "it stays on its last frame")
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
