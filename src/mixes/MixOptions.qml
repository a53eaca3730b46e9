import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.Mixes

// The options of one saved mix: rename it or delete it, each in a sheet of
// its own over this one. Closing the naming sheet closes this one as well.
SheetFrame {
    id: root

    // Set by the sheet that shows the options.
    property Mix mix: null

    readonly property bool isShowingMixName: mixNameSheet.visible
    readonly property bool isShowingMixDeletion: mixDeletionSheet.visible

    function showMixName() { mixNameSheet.open() }
    function showMixDeletion() { mixDeletionSheet.open() }
    // However the naming sheet ends, the user goes back to the grid.
    function closeWithNaming() { root.dismiss() }

    title: qsTr("Your mix")
    titleFont: TextStyle.secondary
    titleColor: Colors.Rock
    titleTopMargin: 0
    closeButtonAlignment: Qt.AlignRight
    backgroundColor: Colors.Sodalite
    bottomPadding: 30
    // A shorter sheet over this one would show the top of these, the close
    // mark cut through: the covered sheet is seen as an edge only.
    contentOpacity: root.isShowingMixName || root.isShowingMixDeletion ? 0 : 1
    // Once faded out, they are not there for a screen reader either; they
    // come back as the sheet over them goes.
    isContentHidden: contentOpacity === 0 && (root.isShowingMixName || root.isShowingMixDeletion)

    Behavior on contentOpacity {
        NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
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
