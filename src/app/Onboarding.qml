import QtQuick
import QtQuick.Layouts
import Lunavendrel.App
import Lunavendrel.Components

// The full-screen introduction of the first launch: three benefit pages, page
// dots, the arrow (then "Get Started") and a discreet "Skip". It marks the
// first launch done as it appears; when it ends it clears `isFirstLaunch`,
// asks for a store review and fades out over one second (taking no more
// input); the timeline's own check raises the notification suggestion a
// moment later. The presenter removes it on `faded`.
Item {
    id: root

    property bool isFirstLaunch: true
    // Owned by the presenter: its delayed steps may outlive this view.
    required property OnboardingState timeline
    // The measured height of a hidden "Get Started" label: the button row
    // keeps it on every page, so nothing moves when the last page comes.
    readonly property real buttonsHeight: heightProbe.implicitHeight
    // The platform's ease-in-out, for every timed change of the introduction.
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]

    // The ending began: the platform's store review is to be asked for now.
    signal reviewRequested
    signal faded

    enabled: !timeline.isCompleted

    function showNextPage() {
        if (root.timeline.showNextPage())
            HapticFeedback.lightImpact()
    }

    function getStarted() {
        if (root.timeline.isCompleted || root.timeline.isInCoolDown)
            return
        HapticFeedback.lightImpact()
        root.timeline.getStarted()
    }

    Component.onCompleted: {
        timeline.appear()
        buttonRow.forceActiveFocus()
    }

    Connections {
        target: root.timeline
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
        required property var easeInOut
        x: slot.offset * slot.width
        opacity: slot.offset === 0 ? 1 : 0
        visible: slot.opacity > 0

        Behavior on x { NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: slot.easeInOut } }
        Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.BezierSpline; easing.bezierCurve: slot.easeInOut } }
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
        easing.bezierCurve: root.easeInOut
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
            Layout.preferredHeight: [page1, page2, page3][root.timeline.pageIndex].implicitHeight

            PageSlot { id: page1; width: pageArea.width; easeInOut: root.easeInOut; page: root.timeline.page(0); offset: 0 - root.timeline.pageIndex }
            PageSlot { id: page2; width: pageArea.width; easeInOut: root.easeInOut; page: root.timeline.page(1); offset: 1 - root.timeline.pageIndex }
            PageSlot { id: page3; width: pageArea.width; easeInOut: root.easeInOut; page: root.timeline.page(2); offset: 2 - root.timeline.pageIndex }
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 8 }

        Row {
            objectName: "pageDots"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 40
            spacing: 15
            Dot { isBright: root.timeline.pageIndex >= 0 }
            Dot { isBright: root.timeline.pageIndex >= 1 }
            Dot { isBright: root.timeline.pageIndex >= 2 }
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
            readonly property bool isPaused: root.timeline.isInCoolDown || !root.enabled
            readonly property bool isLastPage: root.timeline.pageIndex + 1 === root.timeline.pageCount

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
        opacity: root.timeline.isShowingSkipButton ? 0.5 : 0
        enabled: root.timeline.isShowingSkipButton
        Accessible.ignored: true

        Behavior on opacity { NumberAnimation { duration: 2000; easing.type: Easing.BezierSpline; easing.bezierCurve: root.easeInOut } }

        Tappable {
            objectName: "skip"
            anchors.fill: parent
            anchors.margins: -10
            // Out of the accessibility tree until it takes taps.
            visible: skipText.enabled
            onTapped: root.timeline.skip()
            Accessible.name: qsTr("Skip")
        }
    }
}
