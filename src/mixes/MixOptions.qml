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

    required property ObjectContext managedObjectContext
    required property MixerEngine mixerEngine
    required property Mix mix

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

        CloseButton {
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
                root.mix.name
                return MixActions.shownName(root.mix)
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

    // The linter of Qt 6.4 does not see the file's ids inside a component;
    // they resolve at run time.
    // qmllint disable unqualified
    Component { id: mixName; MixName { managedObjectContext: root.managedObjectContext; mixerEngine: root.mixerEngine; mix: root.mix } }
    Component { id: mixDeletion; MixDeletion { managedObjectContext: root.managedObjectContext; mixerEngine: root.mixerEngine; mix: root.mix } }
    // qmllint enable unqualified

    MixSheet {
        id: mixNameSheet
        objectName: "mixNameSheet"
        adaptSheetHeight: true
        view: mixName
        onClosed: root.closeWithNaming()
    }

    MixSheet {
        id: mixDeletionSheet
        objectName: "mixDeletionSheet"
        adaptSheetHeight: true
        view: mixDeletion
    }
}
