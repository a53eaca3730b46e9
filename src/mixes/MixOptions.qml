import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes
import Lunavendrel.Store

// The options of one saved mix: rename it or delete it, each in a sheet of
// its own over this one. Closing the naming sheet closes this one as well.
Item {
    id: root

    // Set by the sheet that shows the options.
    property Mix mix: null

    readonly property bool isShowingMixName: mixNameSheet.visible
    readonly property bool isShowingMixDeletion: mixDeletionSheet.visible

    signal dismiss()

    function showMixName() { mixNameSheet.open() }
    function showMixDeletion() { mixDeletionSheet.open() }
    // However the naming sheet ends, the user goes back to the grid.
    function closeWithNaming() { root.dismiss() }

    implicitWidth: Device.screenWidth
    implicitHeight: column.implicitHeight + 30

    Rectangle {
        anchors.fill: parent
        color: Colors.Sodalite
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 0
        // A shorter sheet over this one would show the top of these, the
        // close mark cut through: the covered sheet is seen as an edge only.
        opacity: root.isShowingMixName || root.isShowingMixDeletion ? 0 : 1

        Behavior on opacity {
            NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
        }

        CloseButton {
            objectName: "closeButton"
            Layout.topMargin: 20
            Layout.alignment: Qt.AlignRight
            onTapped: root.dismiss()
        }

        StaticText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Your mix")
            color: Colors.Rock
            font: TextStyle.secondary
        }

        StaticText {
            Layout.topMargin: 5
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: {
                if (!root.mix)
                    return ""
                root.mix.name
                return MixRules.shownName(root.mix)
            }
            color: Colors.Snow
            font: TextStyle.sheetTitle
        }

        ColumnLayout {
            Layout.topMargin: 50
            Layout.fillWidth: true
            spacing: 30

            MixOptionsActionView {
                objectName: "renameMix"
                icon: "pencil"
                text: qsTr("Rename mix")
                color: Colors.Snow
                onTapped: root.showMixName()
            }

            Separator {
                Layout.leftMargin: -20
                Layout.rightMargin: -20
                color: Colors.Tardis
                rounded: false
            }

            MixOptionsActionView {
                objectName: "deleteMix"
                icon: "trash"
                text: qsTr("Delete mix")
                color: Colors.Gem
                onTapped: root.showMixDeletion()
            }
        }
    }

    Component { id: mixName; MixName {} }
    Component { id: mixDeletion; MixDeletion {} }

    MixSheet {
        id: mixNameSheet
        objectName: "mixNameSheet"
        adaptSheetHeight: true
        view: mixName
        mix: root.mix
        onClosed: root.closeWithNaming()
    }

    MixSheet {
        id: mixDeletionSheet
        objectName: "mixDeletionSheet"
        adaptSheetHeight: true
        view: mixDeletion
        mix: root.mix
    }
}
