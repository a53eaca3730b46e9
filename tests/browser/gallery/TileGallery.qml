import QtQuick
import QtQuick.Controls
import Lunavendrel.Browser
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Settings
import Lunavendrel.Testing

// The sound tiles in each state, one page per layout, one of two hanged
// columns with a long name, and one for the ring and the favourite views.
Window {
    id: window

    width: Device.screenWidth
    height: Device.screenHeight
    visible: true
    color: Colors.Void

    property int currentIndex: 0
    readonly property var pages: [
        { "name": "hanged-tiles", "page": hangedPage, "settle": 2300 },
        { "name": "hanged-columns", "page": hangedColumnsPage, "settle": 2300 },
        { "name": "listed-rows", "page": listedPage, "settle": 2300 },
        { "name": "ring-and-favourites", "page": ringPage, "settle": 2300 }
    ]

    ScreenEnvironment { id: environment }

    readonly property var icons: ["0809770D-C41A-49AD-9333-34D4B3FE909B", "069AD0DD-56AD-47FF-A6E5-A7FB2258C66E",
        "0241D290-85ED-4478-AF0A-D5CCF3AE6A89", "072DC5AA-AD3E-4475-AB59-AF861B4BFCDC",
        "0662FBA5-3470-4BC1-8B05-0ABCC6156214", "06067AC4-9126-47A7-B172-A7047F98541B"]
    // A sound in one of the states the pages show.
    function sound(id, name, type, state) {
        const record = state === "downloading" ? environment.addSoundWithoutFile(id, type)
                                               : environment.addSound(id, type)
        record.name = name
        if (state !== "fallback") {
            record.localIconFilePath = "sounds/" + id + "/" + id + ".png"
            galleryFiles.copyBundledIcon(icons[id.charCodeAt(id.length - 1) % icons.length], record.localIconFileURL)
        }
        record.isFavorite = state === "favourite"
        if (state === "new") {
            record.creationDate = new Date()
            UserDefaults.lastSoundsUpdateDate.value = Date.now() / 1000
        }
        if (state === "downloading") {
            environment.putHostedAudio(id)
            environment.holdHostedFile("sounds/" + id + "/" + id + ".mp3")
        }
        if (state === "selected")
            environment.mixerEngine.toggleSound(record, 0.5)
        return record
    }

    // What a tile does after it is shown, for its state.
    function settle(tile, state) {
        if (state === "downloading") {
            tile.tileState.handleTap()
            tile.tileState.audioDownloadProgress = 0.4
        } else if (state === "marking") {
            tile.tileState.handleLongPress()
        }
    }

    readonly property var states: [
        { "caption": "plain", "name": "rain on roof", "type": "sound", "state": "" },
        { "caption": "selected, playing", "name": "icy rain", "type": "sound", "state": "selected" },
        { "caption": "music, selected", "name": "piano", "type": "music", "state": "selected" },
        { "caption": "downloading 40 %", "name": "wind", "type": "sound", "state": "downloading" },
        { "caption": "favourite", "name": "foam", "type": "sound", "state": "favourite" },
        { "caption": "just marked", "name": "chicken", "type": "sound", "state": "marking" },
        { "caption": "new", "name": "dishwasher", "type": "sound", "state": "new" },
        { "caption": "long name", "name": "rain stick in the old wooden barn", "type": "brainwave", "state": "" },
        { "caption": "no name, no icon", "name": undefined, "type": "music", "state": "fallback" }
    ]

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: window.pages[window.currentIndex].page
    }

    component Caption: Text {
        color: Colors.Rock
        font.pixelSize: 10
        horizontalAlignment: Text.AlignHCenter
    }

    Component {
        id: hangedPage
        Grid {
            topPadding: 30
            leftPadding: 10
            columns: 3
            columnSpacing: (window.width - 20 - 3 * 110) / 2
            rowSpacing: 24

            Repeater {
                model: window.states
                Column {
                    id: cell
                    required property var modelData
                    required property int index
                    spacing: 6
                    Caption { width: 110; text: cell.modelData.caption }
                    HangedSoundBox {
                        id: tile
                        sound: window.sound("hanged" + cell.index, cell.modelData.name, cell.modelData.type,
                                            cell.modelData.state)
                        Component.onCompleted: window.settle(tile, cell.modelData.state)
                    }
                }
            }
        }
    }

    // A name that wraps hangs below its tile; the tiles under it and in the
    // next column keep their places.
    Component {
        id: hangedColumnsPage
        Row {
            id: columns
            readonly property var names: [["rain on roof", "rain stick in the old wooden barn", "foam", "piano"],
                                          ["wind", "icy rain", "chicken", "dishwasher"]]
            topPadding: 30
            leftPadding: 20
            spacing: Device.isLargeScreen ? 15 : 4

            HangedSoundBox {
                id: measured
                visible: false
                sound: window.sound("measured", "rain", "sound", "")
            }

            Repeater {
                model: 2
                HangedColumn {
                    id: galleryColumn
                    required property int index
                    columnSounds: columns.names[galleryColumn.index].map(
                                      (name, row) => window.sound("column" + galleryColumn.index + row, name, "sound",
                                                                  ""))
                    tilesTop: index % 2 === 0 ? 30 : 15
                    stringShift: measured.implicitHeight
                }
            }
        }
    }

    Component {
        id: listedPage
        Column {
            topPadding: 20
            spacing: 14

            Repeater {
                model: window.states
                Column {
                    id: row
                    required property var modelData
                    required property int index
                    x: 20
                    width: window.width - 40
                    spacing: 2
                    Caption { text: row.modelData.caption }
                    ListedSoundBox {
                        id: tile
                        width: parent.width
                        category: "white noise"
                        sound: window.sound("listed" + row.index, row.modelData.name, row.modelData.type,
                                            row.modelData.state)
                        Component.onCompleted: window.settle(tile, row.modelData.state)
                    }
                }
            }
        }
    }

    Component {
        id: ringPage
        Column {
            topPadding: 30
            spacing: 30
            width: window.width

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: (window.width - 6 * 56) / 7
                Repeater {
                    model: [0, 0.09, 0.1, 0.5, 1, 1.2]
                    Column {
                        id: ringCell
                        required property real modelData
                        spacing: 6
                        Rectangle {
                            width: 56
                            height: 56
                            radius: 10
                            color: Colors.Sodalite
                            SoundAudioDownloadProgressView {
                                anchors.centerIn: parent
                                width: Device.isLargeScreen ? 38 : 32
                                height: width
                                progress: ringCell.modelData
                            }
                        }
                        Caption { width: 56; text: String(ringCell.modelData) }
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40
                Column {
                    spacing: 6
                    Rectangle {
                        width: 56
                        height: 56
                        radius: 10
                        color: Colors.Sodalite
                        FavoritedIndication { anchors.fill: parent }
                    }
                    Caption { width: 56; text: "badge" }
                }
                Column {
                    spacing: 6
                    Rectangle {
                        width: 56
                        height: 56
                        radius: 10
                        color: Colors.Sodalite
                        FavoritedAnimation { anchors.fill: parent }
                    }
                    Caption { width: 56; text: "hearts" }
                }
                Column {
                    spacing: 6
                    SoundSelectionStateView { isSelected: true }
                    SoundSelectionStateView { isSelected: false }
                    HangedSoundBoxStringHoleView {}
                }
            }

            FavoriteEmptyState { anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
