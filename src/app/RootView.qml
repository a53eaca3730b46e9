import QtQuick
import Lunavendrel.Components
import Lunavendrel.Engagement
import Lunavendrel.Mixes
import Lunavendrel.Settings
import Lunavendrel.Store
import Lunavendrel.Browser
// Last, so that its TabBar wins over the Controls' one.
import Lunavendrel.App

// The window's content: the selected tab's screen, the mixer bar and the tab
// bar at the bottom, the onboarding or the splash over everything, and the two
// launch prompts. The rules are RootViewState's; this file lays them out.
Item {
    id: root

    required property RootViewState state
    // The ended onboarding stays in the overlay while it fades out.
    property bool isOnboardingLeaving: false
    // The overlay comes once the open is counted: the onboarding marks the
    // first launch done as it appears, and a first launch closed right then
    // must have counted its open.
    property bool isOpenCounted: false
    // The onboarding covers the screens: neither a tap nor the keyboard focus
    // reaches them.
    readonly property bool isCoveredByOnboarding: root.state.isFirstLaunch || root.isOnboardingLeaving
    // The opaque onboarding at rest hides them wholly: they leave the scene,
    // and what a screen reader reads, until it fades out.
    readonly property bool isUnderOnboarding: root.state.isFirstLaunch && !root.isOnboardingLeaving
    // The screens under the splash: left out of the scene while the splash
    // covers them, drawn once into a picture while it fades out over them,
    // so that a frame of the splash's fades draws the splash and that picture
    // at most, not each item of the screens.
    readonly property bool isUnderSplash: root.state.isShowingSplashScreen && !root.isCoveredByOnboarding
    readonly property bool isSplashLeaving: root.state.isPresentingSplashScreen && !root.isUnderSplash
        && !root.isCoveredByOnboarding

    // The screens that plug in here, one line each.
    Component { id: soundsScreen; Sounds {} }
    Component { id: profileScreen; Profile {} }
    Component { id: mixesScreen; Mixes {} }
    Component { id: mixerBar; MixerBar {} }

    Rectangle {
        anchors.fill: parent
        color: Colors.Void
    }

    // The selected tab's screen. The Sounds and Mixes screens are built on
    // their tab's first visit and kept while another tab shows, hidden, so a
    // later visit shows them at once: their models follow the store
    // meanwhile, and each visit redoes what the screen does on appearing.
    // Profile, with its stack of pushed screens, is built anew each visit.
    // `status` and `item` are those of the shown screen's loader.
    Item {
        id: tabScreen
        objectName: "tabScreen"

        readonly property int selectedTab: TabEnvironment.tabBarController.selectedTab
        readonly property Loader shownSlot: selectedTab === Tab.Mixes ? mixesSlot
            : selectedTab === Tab.Profile ? profileSlot : soundsSlot
        readonly property int status: shownSlot.status
        readonly property Item item: shownSlot.item as Item
        // On a later launch the first screen is built in slices once the
        // splash is on screen, so the splash shows first; the screens of
        // later tab changes are built at once.
        readonly property bool buildsInSlices: !root.state.isFirstLaunch
            && !(soundsSlot.wasBuilt || mixesSlot.wasBuilt || profileSlot.wasBuilt)

        anchors.fill: parent
        enabled: !root.isCoveredByOnboarding
        visible: !root.isUnderSplash && !root.isUnderOnboarding
        layer.enabled: root.isSplashLeaving

        component TabScreenSlot: Loader {
            id: slot

            required property int tab
            required property int selectedTab
            required property bool buildsInSlices
            property bool keepsScreen: true
            property bool wasBuilt: false
            readonly property bool isSelected: slot.selectedTab === slot.tab

            anchors.fill: parent
            visible: slot.isSelected
            active: slot.isSelected
            asynchronous: slot.buildsInSlices
            onLoaded: {
                slot.wasBuilt = true
                if (slot.keepsScreen)
                    slot.active = true
            }
        }

        TabScreenSlot {
            id: soundsSlot
            tab: Tab.Sounds
            selectedTab: tabScreen.selectedTab
            buildsInSlices: tabScreen.buildsInSlices
            sourceComponent: soundsScreen
        }
        TabScreenSlot {
            id: mixesSlot
            tab: Tab.Mixes
            selectedTab: tabScreen.selectedTab
            buildsInSlices: tabScreen.buildsInSlices
            sourceComponent: mixesScreen
        }
        TabScreenSlot {
            id: profileSlot
            tab: Tab.Profile
            selectedTab: tabScreen.selectedTab
            buildsInSlices: tabScreen.buildsInSlices
            keepsScreen: false
            sourceComponent: profileScreen
        }
    }

    Column {
        id: bars
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 0
        enabled: !root.isCoveredByOnboarding
        visible: !root.isUnderSplash && !root.isUnderOnboarding
        layer.enabled: root.isSplashLeaving

        // The bar keeps its own height, with 20 points of room left, right
        // and below it, above the tab bar.
        Item {
            width: parent.width
            height: mixerBarSlot.item ? mixerBarSlot.height + 20 : 0
            // Out while an opaque sheet (the mixer) lies over it: its
            // countdown is not read as showing.
            visible: !OnScreen.isCovered

            // Made anew, with its sheet closed, each time the bar appears; kept
            // while it fades out after the last sound has gone.
            Loader {
                id: mixerBarSlot

                function update() {
                    if (root.state.isShowingMixerBar) {
                        active = false
                        active = true
                    } else if (item) {
                        (item as MixerBar).leave()
                    }
                }

                // The Loader deletes the bar later, not inside its signal; a bar
                // made meanwhile for a new sound stays.
                function hideLeftBar() {
                    if (!root.state.isShowingMixerBar)
                        active = false
                }

                active: false
                sourceComponent: mixerBar
                onLoaded: (item as MixerBar).leaveFinished.connect(hideLeftBar)
                Component.onCompleted: update()
                x: 20
                width: parent.width - 40
            }
        }

        TabBar {
            width: parent.width
        }
    }

    // A control that takes keyboard focus is scrolled above the bars.
    Binding {
        target: ScrollIntoView
        property: "obscuredBottom"
        value: bars.height
    }

    // Space that no focused control takes plays or pauses the mix while the
    // bar shows; an open sheet blocks it.
    Shortcut {
        sequence: "Space"
        enabled: mixerBarSlot.item !== null && !(mixerBarSlot.item as MixerBar).isLeaving
        onActivated: (mixerBarSlot.item as MixerBar).togglePlayback()
    }

    // The onboarding on the first launch, else the splash while it shows and
    // fades out: the one splash fades as a whole, its texts with it.
    Loader {
        id: overlay
        objectName: "overlay"

        readonly property bool isShowingOnboarding: root.state.isFirstLaunch || root.isOnboardingLeaving

        // The onboarding is made from its file, which takes its state as
        // it is made.
        function update() {
            if (!isShowingOnboarding)
                sourceComponent = splash
            else if (!(item as Onboarding))
                setSource(Qt.resolvedUrl("Onboarding.qml"), { onboardingState: root.state.onboardingState })
        }

        anchors.fill: parent
        z: 1
        active: root.isOpenCounted && (isShowingOnboarding || root.state.isPresentingSplashScreen)
        onIsShowingOnboardingChanged: update()
        Component.onCompleted: update()
        onLoaded: {
            const introduction = item as Onboarding
            if (introduction) {
                introduction.isFirstLaunchChanged.connect(() => {
                    root.isOnboardingLeaving = true
                    root.state.isFirstLaunch = introduction.isFirstLaunch
                })
                introduction.reviewRequested.connect(() => RatingPrompt.requestUnaskedReview(introduction.Window.window))
                introduction.faded.connect(() => { root.isOnboardingLeaving = false })
            }
            if (root.state.isFirstLaunch)
                TabEnvironment.tabBarController.selectTab(Tab.Sounds, 0.1)
            else
                root.state.hideSplashScreenLater()
        }

        NumberAnimation {
            id: splashFadeOut
            target: overlay
            property: "opacity"
            from: 1
            to: 0
            duration: 1000
            easing.type: Easing.BezierSpline
            easing.bezierCurve: EaseInOut.bezierCurve
        }
    }

    Component { id: splash; SplashScreen { objectName: "splash" } }

    // A tab changed inside an animated change brings its screen in by fading.
    NumberAnimation {
        id: tabScreenFadeIn
        target: tabScreen
        property: "opacity"
        from: 0
        to: 1
        easing.type: Easing.BezierSpline
        easing.bezierCurve: EaseInOut.bezierCurve
    }
    Connections {
        target: TabEnvironment.tabBarController
        function onSelectedTabChanged() {
            tabScreenFadeIn.stop()
            tabScreen.opacity = 1
            if (AnimatedChange.duration > 0) {
                tabScreenFadeIn.duration = AnimatedChange.duration
                tabScreenFadeIn.start()
            }
        }
    }

    Connections {
        target: root.state
        function onIsShowingSplashScreenChanged() {
            if (root.state.isShowingSplashScreen)
                overlay.opacity = 1
            else
                splashFadeOut.restart()
        }
        function onIsShowingNotificationSuggestionSheetChanged() {
            if (root.state.isShowingNotificationSuggestionSheet)
                suggestionSheet.open()
            else
                suggestionSheet.close()
        }
        function onIsShowingMixerBarChanged() {
            mixerBarSlot.update()
        }
        function onIsShowingRateOurAppSheetChanged() {
            if (root.state.isShowingRateOurAppSheet)
                rateSheet.open()
            else
                rateSheet.close()
        }
    }

    Sheet {
        id: rateSheet

        adaptSheetHeight: true
        backgroundColor: "transparent"
        onClosed: root.state.isShowingRateOurAppSheet = false
        // Built anew for each presentation.
        Loader {
            active: rateSheet.visible
            sourceComponent: RateOurApp {
                type: RatingType.Rate
                text: "Enjoying your experience?"
            }
            onLoaded: (item as RateOurApp).dismiss.connect(rateSheet.close)
        }
    }

    Sheet {
        id: suggestionSheet

        adaptSheetHeight: true
        backgroundColor: Colors.Sodalite
        onClosed: root.state.isShowingNotificationSuggestionSheet = false
        // Built anew for each presentation, which it records.
        Loader {
            active: suggestionSheet.visible
            sourceComponent: NotificationSuggestion {
                isShowing: true
            }
            onLoaded: {
                const suggestion = item as NotificationSuggestion
                suggestion.dismiss.connect(suggestionSheet.close)
                suggestion.isShowingChanged.connect(suggestionSheet.close)
            }
        }
    }

    Sheet {
        id: storeErrorSheet

        adaptSheetHeight: true
        backgroundColor: Colors.Sodalite
        StoreErrorAlert {
            text: StoreEnvironment.managedObjectContext.storeError
            onDismiss: storeErrorSheet.close()
        }
    }

    // A save of the store or a write of the settings that fails (a full or
    // read-only disk) is told, never shown as saved; the change stays in
    // memory for the next save or write. One alert at a time: a failure while
    // it shows tells its own description in it.
    Sheet {
        id: saveErrorSheet

        property string description

        function tell(description: string) {
            saveErrorSheet.description = description
            saveErrorSheet.open()
        }

        adaptSheetHeight: true
        backgroundColor: Colors.Sodalite
        StoreErrorAlert {
            title: qsTr("Couldn't Save")
            text: saveErrorSheet.description
            onDismiss: saveErrorSheet.close()
        }
    }

    Connections {
        target: StoreEnvironment.managedObjectContext
        function onSaveFailed(description: string) {
            saveErrorSheet.tell(description)
        }
    }

    Connections {
        target: UserDefaults
        function onWriteFailed(description: string) {
            saveErrorSheet.tell(description)
        }
    }

    Component.onCompleted: {
        root.state.countAppOpen()
        root.isOpenCounted = true
        if (StoreEnvironment.managedObjectContext.storeError !== "")
            storeErrorSheet.open()
    }
}
