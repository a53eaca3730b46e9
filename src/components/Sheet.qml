import QtQuick
import Lunavendrel.Components
import QtQuick.Controls

// A sheet that slides up over the window, holding one content item (its
// default property), as wide as the phone's column of the window. Its height:
// - `adaptSheetHeight`: the content's natural height, following it while the
//   sheet is shown;
// - `mediumDetent`: about half the window;
// - otherwise the window below a small top gap;
// - `fullScreenCover`: the whole window, square, with nothing behind it to tap.
// Content taller than the sheet scrolls inside it. A sheet closes by a
// `dismiss` signal of its content (the close button of an AlertView), by a
// downward swipe from the top of its content, by a tap outside it, by Escape
// (EscapeKey, when it is the topmost popup) and by close(); a full-screen
// cover only by its content or close(). Every way of closing emits `closed`
// once, and the keyboard focus goes back to where it was (FocusReturn). A
// screen reader meets it as a dialog named by its `title`: unless
// set, the title its content offers (a `title` property, also of what a
// Loader in it loaded), else the first text it shows.
Popup {
    id: sheet

    property bool adaptSheetHeight: false
    property bool mediumDetent: false
    property bool fullScreenCover: false
    property color backgroundColor: Colors.Sodalite
    default property Item content
    property string title: visible ? offeredTitle(contentItem) : ""

    readonly property real windowHeight: parent ? parent.height : 0
    readonly property real naturalHeight: content ? content.implicitHeight : 0
    readonly property real restingY: windowHeight - height
    // How far a downward drag at the top of the content has pulled the sheet.
    property real pullDistance: 0

    parent: Overlay.overlay
    // A wider window keeps the phone's column, centred, as the screens do.
    width: parent ? Math.min(parent.width, Device.screenWidth) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: fullScreenCover ? windowHeight
          : adaptSheetHeight ? Math.min(naturalHeight, windowHeight - 54)
          : mediumDetent ? Math.round(windowHeight / 2)
          : windowHeight - 54
    y: restingY + pullDistance
    padding: 0
    dim: true
    focus: true
    closePolicy: fullScreenCover ? Popup.NoAutoClose : Popup.CloseOnPressOutside
    readonly property bool closesOnEscape: !fullScreenCover

    background: RoundedCorner {
        radius: sheet.fullScreenCover ? 0 : 12
        corners: RectCorner.TopLeft | RectCorner.TopRight
        color: sheet.backgroundColor

        // At rest and opaque, the sheet below its rounded top hides what
        // lies under it, which then stops moving.
        Item {
            anchors.fill: parent
            anchors.topMargin: parent.radius
            OnScreen.isOpaqueCover: sheet.opened && sheet.pullDistance === 0 && sheet.backgroundColor.a === 1
        }
    }

    // The content fills the sheet, or scrolls when it is taller. Dragged
    // down beyond its top, it pulls the sheet along; let go a third of the
    // sheet's height (at most 120) down, the sheet closes, otherwise it
    // settles back.
    contentItem: scrollView
    readonly property Flickable scrollView: Flickable {
        id: scroller
        clip: true
        contentWidth: width
        contentHeight: body.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: sheet.fullScreenCover ? Flickable.StopAtBounds : Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds

        onVerticalOvershootChanged: if (dragging) sheet.pullDistance = Math.max(0, -verticalOvershoot)
        onDraggingChanged: {
            if (dragging)
                return
            if (sheet.pullDistance >= Math.min(120, sheet.height / 3))
                sheet.close()
            else
                sheet.pullDistance = 0
        }

        Item {
            id: body
            width: scroller.width
            height: Math.max(scroller.height, sheet.naturalHeight)
        }
    }

    onContentChanged: {
        if (!content)
            return
        content.parent = body
        content.anchors.fill = body
    }
    Connections {
        target: sheet.content
        ignoreUnknownSignals: true
        function onDismiss() { sheet.close() }
    }

    function offeredTitle(item: Item): string {
        if (!item || !item.visible)
            return ""
        const offered = Reflect.get(item, "title")
        if (typeof offered === "string" && offered !== "")
            return offered
        const text = item as Text
        if (text && text.text !== "")
            return text.text
        for (let index = 0; index < item.children.length; ++index) {
            const found = offeredTitle(item.children[index])
            if (found !== "")
                return found
        }
        return ""
    }

    PopupModality {
        popup: sheet
    }
    PopupName {
        popup: sheet
        value: sheet.title
    }

    FocusReturn {
        id: focusReturn
        within: sheet.parent
    }

    onAboutToShow: {
        pullDistance = 0
        focusReturn.remember()
    }
    onClosed: focusReturn.restore()
    // The enter transition leaves y where it ended; content that finishes
    // its layout only once shown (a wrapped text) changes the height after.
    onOpened: y = Qt.binding(() => restingY + pullDistance)

    // The same dimming while another popup over it takes the modality.
    Overlay.modal: dimming
    Overlay.modeless: dimming
    Component {
        id: dimming
        Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    }

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.windowHeight; to: sheet.restingY; duration: 250; easing.type: Easing.InOutQuad }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: sheet.windowHeight; duration: 250; easing.type: Easing.InOutQuad }
    }
}
