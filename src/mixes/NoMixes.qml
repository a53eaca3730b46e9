import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engine

// The empty state of the mixes grid: a message and a button that takes the
// user to every sound of the Sounds tab, over a faint grid of empty covers.
Item {
    id: root

    // To the Sounds tab with the filter that shows every sound, in one
    // animated change; the search text stays as it is.
    function createMix() {
        AnimatedChange.run(400, () => {
            TabEnvironment.tabBarController.selectedTab = Tab.Sounds
            EngineEnvironment.mixerEngine.selectedFilter = "all"
        })
    }

    // The backdrop: 10 rows of 3 rounded squares, 1.3 times their size so
    // they pass every edge. Sized in whole pixels, not scaled: a scaled
    // rounded square drawn by the software renderer shows seams at its corners.
    Rectangle {
        anchors.fill: parent
        color: Colors.Void
        clip: true

        Column {
            anchors.centerIn: parent
            spacing: 39
            Repeater {
                model: 10
                Row {
                    spacing: 39
                    Repeater {
                        model: 3
                        Rectangle {
                            width: Math.round(Device.screenWidth / 2.5 * 1.3)
                            height: width
                            radius: 10
                            color: Colors.Sodalite
                            opacity: 0.3
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        Item { Layout.fillHeight: true }

        StaticText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("You have no mixes")
            color: Colors.Snow
            font: TextStyle.title
        }

        Tappable {
            id: createButton
            objectName: "createMixButton"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: label.implicitWidth + 2 * (Device.isLargeScreen ? 25 : 20)
            implicitHeight: label.implicitHeight + 2 * (Device.isLargeScreen ? 12 : 10)
            radius: Device.isLargeScreen ? 10 : 8
            Accessible.name: qsTr("Create a Mix")
            onTapped: root.createMix()

            Rectangle {
                anchors.fill: parent
                radius: createButton.radius
                color: Colors.Mushroom
            }

            Text {
                id: label
                anchors.centerIn: parent
                text: qsTr("Create a Mix")
                color: Colors.Snow
                font: TextStyle.rowTitle
            }
        }

        Item { Layout.fillHeight: true }
    }
}
