import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engagement

// The rating prompt: the app's icon over a card with a yes-or-no question.
// "Yes" leads to the review the type names and records that the user agreed;
// "No" and the close button only close the sheet (`dismiss`).
Item {
    id: root

    property int type: RatingType.Rate
    // Shown verbatim.
    property string text

    // The question, offered as the sheet's title.
    readonly property alias title: frame.title

    signal dismiss()

    readonly property real iconSize: Device.isLargeScreen ? 110 : 100

    implicitWidth: Device.screenWidth
    implicitHeight: iconSize / 2 + card.height

    // The surface goes on below the card's lower edge.
    Rectangle {
        x: card.x
        y: card.y + 100
        width: card.width
        height: card.height
        color: Colors.Sodalite
    }

    Item {
        id: card

        y: root.iconSize / 2
        width: root.width
        height: frame.implicitHeight + 20

        RoundedCorner {
            anchors.fill: parent
            radius: 10
            corners: RectCorner.TopLeft | RectCorner.TopRight
            color: Colors.Sodalite
        }

        SheetFrame {
            id: frame

            width: card.width
            title: root.text
            titleFont: TextStyle.title
            titleTopMargin: 30
            onDismiss: root.dismiss()

            RowLayout {
                Layout.topMargin: 30
                Layout.fillWidth: true
                spacing: 20

                AlertViewButton {
                    text: qsTr("No")
                    backgroundColor: Colors.Tardis
                    verticalPadding: Device.isLargeScreen ? 17 : 15
                    action: function () { root.dismiss() }
                }
                AlertViewButton {
                    text: qsTr("Yes")
                    backgroundColor: Colors.Mushroom
                    verticalPadding: Device.isLargeScreen ? 17 : 15
                    action: function () {
                        RatingPrompt.confirm(root.type, root.Window.window)
                        root.dismiss()
                    }
                }
            }
        }
    }

    // The app's icon, half over the card's upper edge.
    Rectangle {
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.iconSize
        height: root.iconSize
        radius: 12
        color: Colors.Void
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Lunavendrel")

        AssetImage {
            anchors.fill: parent
            anchors.margins: parent.width * 0.16
            name: "app.icon"
            color: Colors.Snow
        }
    }
}
