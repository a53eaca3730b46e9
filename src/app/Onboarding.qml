import QtQuick
import QtQuick.Layouts
import Lunavendrel.App
import Lunavendrel.Components

// The full-screen introduction of the first launch: three benefit pages, page
// dots, the arrow (then "Get Started") and a discreet "Skip". It marks the
// first launch done as it appears; when it ends it clears `isFirstLaunch`,
// asks for a store review and fades out over one second (taking no more
// input); its state's own check raises the notification suggestion a
// moment later. The presenter removes it on `faded`.
Item {
    id: root

    property bool isFirstLaunch: true
    // Owned by the presenter: its delayed steps may outlive this view.
    required property OnboardingState onboardingState
    // The measured height of a hidden "Get Started" label: the button row
    // keeps it on every page, so nothing moves when the last page comes.
    readonly property real buttonsHeight: heightProbe.implicitHeight

    // The ending began: the platform's store review is to be asked for now.
    signal reviewRequested
    signal faded

    enabled: !onboardingState.isCompleted

    function showNextPage() {
        if (root.onboardingState.showNextPage())
            HapticFeedback.lightImpact()
    }

    function getStarted() {
        if (root.onboardingState.isCompleted || root.onboardingState.isInCoolDown)
            return
        HapticFeedback.lightImpact()
        root.onboardingState.getStarted()
    }

    Component.onCompleted: {
        onboardingState.appear()
        buttonRow.forceActiveFocus()
    }

    Connections {
        target: root.onboardingState
        function onCompleted() {
            root.isFirstLaunch = false
            root.reviewRequested()
            fadeOut.start()
        }
    }

    // A page: on screen at offset 0; the next one waits at the trailing edge
    // and the previous one has left by the leading edge.
    component PageSlot: OnboardingPageView {
        id: slot
        required property int offset
        x: slot.offset * slot.width
        opacity: slot.offset === 0 ? 1 : 0
        visible: slot.opacity > 0

        Behavior on x {
            NumberAnimation {
                duration: 600
                easing.type: Easing.BezierSpline
                easing.bezierCurve: EaseInOut.bezierCurve
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 600
                easing.type: Easing.BezierSpline
                easing.bezierCurve: EaseInOut.bezierCurve
            }
        }
    }

    component Dot: Rectangle {
        id: dot
        required property bool isBright
        width: Device.isLargeScreen ? 9 : 8
        height: dot.width
        radius: dot.width / 2
        color: Colors.Snow
        opacity: dot.isBright ? 1 : 0.1
    }

    NumberAnimation {
        id: fadeOut
        target: root
        property: "opacity"
        to: 0
        duration: 1000
        easing.type: Easing.BezierSpline
        easing.bezierCurve: EaseInOut.bezierCurve
        onFinished: root.faded()
    }

    GetStartedButtonLabel {
        id: heightProbe
        visible: false
    }

    OnboardingBackground {
        anchors.fill: parent
    }

    // The screens below take no touch while the introduction covers them;
    // once it fades out (disabled) touches reach them again.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: Device.keyWindowBottomSafeAreaInset()
        spacing: 0

        Repeater {
            model: 4
            Item { Layout.fillHeight: true; Layout.minimumHeight: 8 }
        }

        Item {
            id: pageArea
            Layout.fillWidth: true
            Layout.preferredHeight: [page1, page2, page3][root.onboardingState.pageIndex].implicitHeight

            PageSlot {
                id: page1
                width: pageArea.width
                page: root.onboardingState.page(0)
                offset: 0 - root.onboardingState.pageIndex
            }
            PageSlot {
                id: page2
                width: pageArea.width
                page: root.onboardingState.page(1)
                offset: 1 - root.onboardingState.pageIndex
            }
            PageSlot {
                id: page3
                width: pageArea.width
                page: root.onboardingState.page(2)
                offset: 2 - root.onboardingState.pageIndex
            }
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 8 }

        Row {
            objectName: "pageDots"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 40
            spacing: 15
            Dot { isBright: root.onboardingState.pageIndex >= 0 }
            Dot { isBright: root.onboardingState.pageIndex >= 1 }
            Dot { isBright: root.onboardingState.pageIndex >= 2 }
        }

        // The keyboard starts here and stays here while the button pauses
        // and when "Get Started" takes the arrow's place: the scope keeps
        // the focus while its button is hidden and hands it to the button
        // that shows.
        FocusScope {
            id: buttonRow
            objectName: "buttonRow"
            Layout.fillWidth: true
            Layout.preferredHeight: root.buttonsHeight
            Layout.bottomMargin: 10
            focus: true
            // Between pages, and for good once the introduction ends.
            readonly property bool isPaused: root.onboardingState.isInCoolDown || !root.enabled
            readonly property bool isLastPage: root.onboardingState.pageIndex + 1 === root.onboardingState.pageCount

            function takeFocus(button: Item) {
                if (button.visible && buttonRow.activeFocus)
                    button.forceActiveFocus()
            }

            ArrowButtonLabel {
                id: arrowLabel
                anchors.centerIn: parent
                visible: !buttonRow.isLastPage
                opacity: arrowTouch.pressed ? 0.6 : 1

                Tappable {
                    id: arrowTouch
                    objectName: "next"
                    anchors.fill: parent
                    // Out of the accessibility tree while the row pauses:
                    // Qt does not report a disabled item as such.
                    visible: !buttonRow.isPaused
                    radius: arrowLabel.radius
                    onTapped: root.showNextPage()
                    onVisibleChanged: buttonRow.takeFocus(arrowTouch)
                    Accessible.name: qsTr("Next")
                }
            }

            GetStartedButtonLabel {
                id: getStartedLabel
                anchors.fill: parent
                visible: buttonRow.isLastPage
                opacity: getStartedTouch.pressed ? 0.6 : 1

                Tappable {
                    id: getStartedTouch
                    objectName: "getStarted"
                    anchors.fill: parent
                    // Out of the accessibility tree while the row pauses:
                    // Qt does not report a disabled item as such.
                    visible: !buttonRow.isPaused
                    radius: getStartedLabel.radius
                    onTapped: root.getStarted()
                    onVisibleChanged: buttonRow.takeFocus(getStartedTouch)
                    Accessible.name: qsTr("Get Started")
                }
            }
        }
    }

    Text {
        id: skipText
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.topMargin: Device.keyWindowBottomSafeAreaInset() > 0 ? 10 : 20
        text: qsTr("Skip")
        color: Colors.Snow
        font: TextStyle.secondary
        opacity: root.onboardingState.isShowingSkipButton ? 0.5 : 0
        enabled: root.onboardingState.isShowingSkipButton
        Accessible.ignored: true

        Behavior on opacity {
            NumberAnimation {
                duration: 2000
                easing.type: Easing.BezierSpline
                easing.bezierCurve: EaseInOut.bezierCurve
            }
        }

        Tappable {
            objectName: "skip"
            anchors.fill: parent
            anchors.margins: -10
            // Out of the accessibility tree until it takes taps.
            visible: skipText.enabled
            onTapped: root.onboardingState.skip()
            Accessible.name: qsTr("Skip")
        }
    }
}
