import QtQuick
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.Engine
import Lunavendrel.Library
import Lunavendrel.Mixes

// One section of the mixer: the type's title and count, a row per selected
// sound of the type in the order of the selection, or, while it has none, the
// empty text and the Add pill, which opens the catalogue on that type.
RowLayout {
    id: root

    required property int soundType

    readonly property string title: SoundTypeSectionRules.title(root.soundType)
    // Read anew whenever the selection changes.
    property list<Sound> sounds: SoundTypeSectionRules.sounds(EngineEnvironment.mixerEngine?.selectedSounds ?? [],
                                                              root.soundType)

    signal dismiss()

    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    spacing: 0

    Connections {
        target: EngineEnvironment.mixerEngine
        function onSelectedSoundsChanged() {
            root.sounds = SoundTypeSectionRules.sounds(EngineEnvironment.mixerEngine?.selectedSounds ?? [],
                                                       root.soundType)
            root.updateRows()
        }
    }

    // The rows: one per sound of the section, in the selection's order, and
    // a row whose trash was tapped until it has faded out in its place. Rows
    // change one by one, so the others are not made anew.
    ListModel { id: rows }

    function updateRows() {
        const current = []
        for (let i = 0; i < root.sounds.length; ++i)
            current.push(root.sounds[i])
        const shown = []
        for (let i = rows.count - 1; i >= 0; --i) {
            const row = rows.get(i)
            if (row.isLeaving)
                continue
            if (current.includes(row.sound))
                shown.push(row.sound)
            else
                rows.remove(i)
        }
        for (const sound of current)
            if (!shown.includes(sound))
                rows.append({ sound: sound, isLeaving: false })
    }

    Component.onCompleted: updateRows()

    function addSounds() {
        // An earlier search would hide every sound of the one type; the
        // sounds' section keeps it, as the All chip does.
        if (root.soundType !== SoundType.Sound)
            EngineEnvironment.mixerEngine.searchText = ""
        EngineEnvironment.mixerEngine.selectedFilter = SoundTypeSectionRules.addFilter(root.soundType)
        TabEnvironment.tabBarController.selectedTab = Tab.Sounds
        root.dismiss()
    }

    ColumnLayout {
        Layout.fillWidth: rows.count > 0
        spacing: 0

        RowLayout {
            spacing: 15

            StaticText {
                objectName: "title"
                text: root.title
                color: Colors.Snow
                font: TextStyle.heading
            }

            StaticText {
                objectName: "count"
                text: SoundTypeSectionRules.countText(
                          SoundTypeSectionRules.count(EngineEnvironment.mixerEngine.soundTypeCount, root.soundType),
                          root.soundType)
                color: Colors.Rock
                font: TextStyle.footnote
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            visible: rows.count > 0
            spacing: 30

            Repeater {
                id: cells

                // The row of a cell, found when needed: it moves up as rows
                // above it go.
                function rowOf(cell: SoundCell): int {
                    for (let i = 0; i < cells.count; ++i) {
                        if (cells.itemAt(i) === cell)
                            return i
                    }
                    return -1
                }

                model: rows
                onItemAdded: (index, item) => {
                    const cell = item as SoundCell
                    cell.removalStarted.connect(() => rows.setProperty(cells.rowOf(cell), "isLeaving", true))
                    cell.removalFinished.connect(() => rows.remove(cells.rowOf(cell)))
                }

                // `sound` is the row's role.
                SoundCell {
                    objectName: "soundCell"
                    Layout.fillWidth: true
                }
            }
        }

        StaticText {
            objectName: "emptyText"
            Layout.topMargin: 10
            visible: root.sounds.length === 0
            text: SoundTypeSectionRules.emptyText()
            color: Colors.Rock
            font: TextStyle.caption
        }
    }

    Item {
        Layout.fillWidth: true
        visible: root.sounds.length === 0
    }

    Tappable {
        id: addPill
        objectName: "addPill"
        visible: root.sounds.length === 0
        implicitWidth: pillText.implicitWidth + 2 * (Device.isLargeScreen ? 15 : 14)
        implicitHeight: pillText.implicitHeight + 2 * (Device.isLargeScreen ? 9 : 8)
        radius: Device.isLargeScreen ? 7 : 6
        Accessible.name: pillText.text
        onTapped: root.addSounds()

        Rectangle {
            anchors.fill: parent
            radius: addPill.radius
            color: Qt.rgba(Colors.Mushroom.r, Colors.Mushroom.g, Colors.Mushroom.b, 0.2)
            border.width: 1
            border.color: Qt.rgba(Colors.Mushroom.r, Colors.Mushroom.g, Colors.Mushroom.b, 0.5)
        }

        Text {
            id: pillText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: SoundTypeSectionRules.addPillText(root.soundType)
            color: Colors.Snow
            font: TextStyle.label
        }
    }
}
