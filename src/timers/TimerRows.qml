import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Timers
import Lunavendrel.Library

// The rows of the timer list, built as they scroll into view: each timer's
// row, behind a delete control while editing.
ListView {
    id: rows

    required property TimerListState timerList
    property bool isEditing: false

    clip: true
    spacing: 20
    topMargin: 20
    bottomMargin: 40
    boundsBehavior: Flickable.StopAtBounds
    model: timerList.timers

    delegate: RowLayout {
        id: row

        required property SleepTimer object
        readonly property TimerRows view: ListView.view as TimerRows

        x: 20
        width: view ? view.width - 40 : 0
        spacing: 10
        Accessible.role: Accessible.ListItem
        Accessible.name: object.safeName

        PlainButton {
            objectName: "deleteButton"
            visible: row.view && row.view.isEditing
            accessibleName: qsTr("Delete %1").arg(row.object.safeName)
            onTapped: row.view.timerList.deleteTimer(row.object)
            Item {
                width: Device.isLargeScreen ? 18 : 16
                height: width
                // The minus is a hole in the disc: Snow shows through it.
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width / 2
                    height: width
                    radius: width / 2
                    color: Colors.Snow
                }
                AssetImage {
                    anchors.fill: parent
                    name: "minus.circle.fill"
                    color: Colors.Gem
                }
            }
        }

        TimerOptionView {
            Layout.fillWidth: true
            timer: row.object
        }
    }
}
