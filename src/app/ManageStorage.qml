import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Library
import Lunavendrel.App

// The downloaded sounds with their file sizes; a tap deletes one file, "Delete
// All" every listed one, each after a confirmation. While a listed sound is in
// a saved mix, nothing is deleted here. The list is made once per showing,
// under a veil that lasts 2.0 s.
Rectangle {
    id: root

    signal dismiss()

    // False until the file checks of this showing have answered.
    property bool isListed: false

    function askToDeleteAll() {
        if (storageState.isAnySoundInSavedMix())
            errorMessageSheet.open()
        else
            deleteAllConfirmationSheet.open()
    }

    function askToDelete(sound: Sound) {
        if (storageState.isAnySoundInSavedMix()) {
            errorMessageSheet.open()
            return
        }
        deleteSoundConfirmation.sound = sound
        deleteSoundConfirmationSheet.open()
    }

    color: Colors.Void

    ManageStorageState {
        id: storageState
        onLoaded: root.isListed = true
    }
    Component.onCompleted: storageState.loadDownloadedSounds()

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        contentWidth: width
        contentHeight: content.implicitHeight + 100
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 0

            PushedScreenHeader {
                title: qsTr("Manage Storage")
                onBack: root.dismiss()
            }

            StaticText {
                visible: root.isListed && storageState.filteredSounds.length === 0
                Layout.topMargin: 20
                text: qsTr("No downloaded sounds")
                color: Colors.Snow
                font: TextStyle.body
            }

            ColumnLayout {
                visible: storageState.filteredSounds.length > 0
                Layout.fillWidth: true
                spacing: 0

                StaticText {
                    Layout.topMargin: 10
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("You can always download a sound back again.")
                    color: Colors.Rock
                    font: TextStyle.secondary
                }

                Tappable {
                    id: deleteAllButton
                    objectName: "deleteAllButton"
                    readonly property string title:
                        qsTr("Delete All (%1)").arg(Device.formatByteCount(storageState.totalSizeInBytes))
                    Layout.topMargin: 20
                    Layout.fillWidth: true
                    implicitHeight: deleteAllLabel.implicitHeight
                    radius: Device.isLargeScreen ? 12 : 10
                    Accessible.name: deleteAllButton.title
                    onTapped: root.askToDeleteAll()

                    Rectangle {
                        anchors.fill: parent
                        radius: deleteAllButton.radius
                        color: Colors.Sodalite
                    }

                    StaticText {
                        id: deleteAllLabel
                        width: parent.width
                        leftPadding: 20
                        rightPadding: 20
                        topPadding: Device.isLargeScreen ? 22 : 20
                        bottomPadding: topPadding
                        text: deleteAllButton.title
                        color: Colors.Snow
                        font: TextStyle.rowTitle
                    }
                }

                ColumnLayout {
                    Layout.topMargin: 20
                    Layout.fillWidth: true
                    spacing: 20

                    Repeater {
                        model: storageState.filteredSounds
                        onItemAdded: (index, item) => {
                            const cell = item as SoundDeletionCell
                            cell.storage = storageState
                            cell.tapped.connect(() => root.askToDelete(cell.sound))
                        }
                        delegate: SoundDeletionCell {
                            required property Sound modelData
                            Layout.fillWidth: true
                            sound: modelData
                        }
                    }
                }
            }
        }
    }

    // Touches land on the veil, not on the controls beneath.
    Item {
        objectName: "loadingVeil"
        anchors.fill: parent
        visible: storageState.isLoading
        Accessible.role: Accessible.Indicator
        Accessible.name: qsTr("Loading")

        Rectangle {
            anchors.fill: parent
            color: Colors.Obsidian
            opacity: 0.4
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }
    }

    Sheet {
        id: deleteAllConfirmationSheet
        adaptSheetHeight: true
        backgroundColor: Colors.Sodalite
        DeleteAllConfirmation { storage: storageState }
    }

    Sheet {
        id: deleteSoundConfirmationSheet
        adaptSheetHeight: true
        backgroundColor: Colors.Sodalite
        DeleteSoundConfirmation {
            id: deleteSoundConfirmation
            storage: storageState
        }
    }

    Sheet {
        id: errorMessageSheet
        adaptSheetHeight: true
        backgroundColor: Colors.Sodalite
        AlertView {
            id: errorMessage
            title: qsTr("Unable to Delete")
            text: qsTr("Sounds that are included in a saved mix cannot be deleted.")
            leftButton: AlertViewButton {
                text: qsTr("OK")
                backgroundColor: Colors.Mushroom
                verticalPadding: Device.isLargeScreen ? 22 : 20
                action: function () { errorMessage.dismiss() }
            }
        }
    }
}
