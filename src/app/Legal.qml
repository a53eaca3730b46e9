import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.App

// The legal documents: four rows that all open the maker's legal page.
Rectangle {
    id: root

    signal dismiss()

    color: Colors.Void

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 0

        PushedScreenHeader {
            title: qsTr("Legal")
            onBack: root.dismiss()
        }

        ColumnLayout {
            Layout.topMargin: 20
            Layout.fillWidth: true
            spacing: 1

            Repeater {
                model: [
                    {
                        "title": QT_TR_NOOP("Acceptable Use Policy"),
                        "corners": [RectCorner.TopLeft, RectCorner.TopRight]
                    },
                    { "title": QT_TR_NOOP("Privacy Policy"), "corners": [] },
                    { "title": QT_TR_NOOP("Terms and Conditions"), "corners": [] },
                    { "title": QT_TR_NOOP("Disclaimer"), "corners": [RectCorner.BottomLeft, RectCorner.BottomRight] }
                ]
                delegate: ListItemButton {
                    required property var modelData
                    Layout.fillWidth: true
                    title: qsTr(modelData.title)
                    roundedCorners: modelData.corners
                    onTapped: Device.openLegalPage()
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
