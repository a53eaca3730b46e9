import QtQuick
import Lunavendrel.Components
import QtQuick.Layouts

// A settings row: optional badge, title, optional value text and a chevron,
// rounded only on the corners the caller names. `roundedCorners` is a list
// of RectCorner sets; the row rounds their union.
Item {
    id: root

    property string title
    property string additionalText
    property int badgeCount: 0
    property var roundedCorners: []

    readonly property real verticalPadding: Device.isLargeScreen ? 22 : 20

    implicitWidth: row.implicitWidth + 40
    implicitHeight: row.implicitHeight + 2 * verticalPadding

    RoundedCorner {
        anchors.fill: parent
        radius: 12
        corners: RectCorner.unionOf(root.roundedCorners)
        color: Colors.Sodalite
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        spacing: 10

        // The badge keeps its natural size on a smaller layout slot.
        Item {
            visible: root.badgeCount !== 0
            Layout.preferredWidth: Device.isLargeScreen ? 18 : 16
            Layout.preferredHeight: Layout.preferredWidth

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(badgeText.implicitWidth, badgeText.implicitHeight) + 14
                height: width
                radius: width / 2
                color: Colors.Gem

                StaticText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: root.badgeCount
                    color: Colors.Snow
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
            }
        }

        StaticText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.title
            color: Colors.Snow
            font: TextStyle.rowTitle
        }

        StaticText {
            visible: root.additionalText.length > 0
            Layout.maximumWidth: row.width / 2
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            text: root.additionalText
            color: Colors.Snow
            font: TextStyle.secondary
        }

        AssetImage {
            Layout.preferredWidth: Device.isLargeScreen ? 22 : 20
            Layout.preferredHeight: Layout.preferredWidth
            name: "angle.small.right"
            color: Colors.Snow
        }
    }
}
