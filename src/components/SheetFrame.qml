import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components

// The frame of a sheet's content: a background, a column 20 from either side
// with the close button 20 from the top and the title under it; the content
// follows in the column (the frame's children). The close button emits
// `dismiss`. `title` is also what the sheet offers as its name; an empty one
// shows nothing.
Item {
    id: root

    property string title
    property font titleFont: TextStyle.alertTitle
    property color titleColor: Colors.Snow
    property real titleTopMargin: 20
    // The cross at the leading or the trailing end; filling the width, the
    // whole strip closes.
    property int closeButtonAlignment: Qt.AlignLeft
    property bool closeButtonFillsWidth: false
    // None by default: the sheet's own shows through.
    property color backgroundColor: "transparent"
    property real bottomPadding: 0
    // Of everything but the background.
    property real contentOpacity: 1
    // Out of the scene and of what a screen reader reads (faded out under a
    // sheet over it), the background staying.
    property bool isContentHidden: false
    default property alias content: column.data

    signal dismiss()

    implicitWidth: Device.screenWidth
    implicitHeight: column.implicitHeight + bottomPadding

    Rectangle {
        anchors.fill: parent
        visible: root.backgroundColor.a > 0
        color: root.backgroundColor
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 0
        opacity: root.contentOpacity
        visible: !root.isContentHidden

        CloseButton {
            objectName: "closeButton"
            Layout.topMargin: 20
            Layout.alignment: root.closeButtonAlignment
            Layout.fillWidth: root.closeButtonFillsWidth
            onTapped: root.dismiss()
        }

        StaticText {
            objectName: "title"
            Layout.topMargin: root.titleTopMargin
            Layout.fillWidth: true
            visible: root.title !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            color: root.titleColor
            font: root.titleFont
        }
    }
}
