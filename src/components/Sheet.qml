import QtQuick
import Lunavendrel.Components
import QtQuick.Controls

// A sheet that slides up over the window. With `adaptSheetHeight` it is as
// tall as its content's natural height and follows it when the content grows
// or shrinks; otherwise it covers the window below a small top margin. A
// `dismiss` signal of its content (the close button of an AlertView) closes it.
Popup {
    id: sheet

    property bool adaptSheetHeight: false
    property color backgroundColor: Colors.Sodalite

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: adaptSheetHeight ? implicitHeight : (parent ? parent.height - 54 : 0)
    y: parent ? parent.height - height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: RoundedCorner {
        radius: 12
        corners: RectCorner.TopLeft | RectCorner.TopRight
        color: sheet.backgroundColor
    }

    // The content given at construction arrives before the change handler
    // is connected; later content comes through the handler.
    property bool completed: false
    function closeOnDismissOf(item) {
        if (item && item.dismiss)
            item.dismiss.connect(sheet.close)
    }
    Component.onCompleted: {
        completed = true
        closeOnDismissOf(contentItem)
    }
    onContentItemChanged: if (completed) closeOnDismissOf(contentItem)

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 250; easing.type: Easing.InOutQuad }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: sheet.parent ? sheet.parent.height : 0; duration: 250; easing.type: Easing.InOutQuad }
    }
}
