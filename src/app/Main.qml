import QtQuick
import Lunavendrel.App
import Lunavendrel.Components

// A plain window: the Controls load with the content.
Window {
    id: window

    // The app-wide state object that only the shell uses; the screens reach
    // the store's view context and the other services through their
    // environments.
    required property RootViewState rootViewState

    title: qsTr("Lunavendrel")
    // The device class's screen; never smaller than the small device.
    width: Device.screenWidth
    height: Device.screenHeight
    minimumWidth: 375
    minimumHeight: 667
    visible: true
    // The dark colour scheme, for the whole window, on the root view's Void.
    color: Colors.Void
    palette: WindowPalette.dark

    // True once the window's content is built.
    readonly property bool isContentBuilt: content.status === Loader.Ready
    // Set by the app once the first frame is out and the app's fonts are in:
    // the first frame has no text, and the content waits for it.
    property bool isFirstFrameShown: false

    // Ctrl+Q quits as the window's close button does: what the app holds is
    // written out on the way.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: window.close()
    }

    // A wider window keeps the device's layout, centred; a narrower or a
    // taller one reflows it. The column ends the screens as a phone's edge
    // does: what scrolls sideways past it is cut there.
    Loader {
        id: content
        objectName: "windowContent"

        width: Math.min(parent.width, Device.screenWidth)
        height: parent.height
        clip: true
        anchors.horizontalCenter: parent.horizontalCenter
        // The content is built in slices, its modules loaded off the main
        // thread, behind its stand-in, so that the stand-in is the first
        // frame. Named by its file, the content's types load only when it is
        // built.
        asynchronous: true
        active: window.isFirstFrameShown
        Component.onCompleted: setSource("WindowContent.qml", { rootViewState: window.rootViewState })
    }

    // The first frame, which the content replaces as it comes: on the first
    // launch the onboarding's ground, its page not yet built; on a later one
    // the splash's picture, its texts not yet faded in.
    Loader {
        anchors.fill: content
        active: !window.isContentBuilt
        sourceComponent: window.rootViewState.isFirstLaunch ? onboardingStandIn : splashStandIn
    }

    Component { id: onboardingStandIn; OnboardingBackground {} }
    Component { id: splashStandIn; SplashBackground {} }
}
