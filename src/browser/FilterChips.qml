import QtQuick
import Lunavendrel.Engine
import Lunavendrel.Components
import Lunavendrel.Browser

// The chip row of the Sounds screen: All, My, then one chip per filter of
// the engine, 10 apart, scrolling sideways. Each chip reports its tap; the
// screen decides the filter. The row keeps the selected chip centred.
ListView {
    id: row

    signal allTapped()
    signal favoritesTapped()
    signal filterTapped(string filter)

    orientation: ListView.Horizontal
    spacing: 10
    leftMargin: 20
    rightMargin: 20
    boundsBehavior: Flickable.StopAtBounds
    implicitHeight: chipSizer.implicitHeight
    model: 2 + EngineEnvironment.mixerEngine.filters.length
    // The arrows move between the chips, not the row's current item.
    keyNavigationEnabled: false
    Keys.onPressed: event => event.accepted = (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
                    && ArrowFocus.move(row, event.key)

    // The row index of a chip by its identity: All is 0, My is 1, then the
    // filters in their order; of two chips with one text the first is the
    // target. A text that is no filter ("favorite") has none: -1.
    function indexOfFilter(filter: string): int {
        if (filter === "all")
            return 0
        const filters = EngineEnvironment.mixerEngine.filters
        for (let i = 0; i < filters.length; ++i) {
            if (filters[i] === filter)
                return i + 2
        }
        return -1
    }

    // Centres the selected chip at once, without animation. A row built in
    // slices (behind the splash) has no chips yet when it completes and
    // cannot place one: the chips' completions place it then, once.
    property bool isPositioned: false
    function scrollToSelectedFilter() {
        const index = indexOfFilter(EngineEnvironment.mixerEngine.selectedFilter)
        if (index < 0 || (!row.isPositioned && !row.itemAtIndex(0)))
            return
        // "All" is the row's start, whatever the row's width did meanwhile.
        if (index === 0)
            row.contentX = row.originX - row.leftMargin
        else
            row.positionViewAtIndex(index, ListView.Center)
        row.isPositioned = true
    }

    // When the row comes into view: once it has its width and its chips (the
    // screen collects them as it appears).
    Component.onCompleted: scrollToSelectedFilter()
    onWidthChanged: scrollToSelectedFilter()
    onCountChanged: scrollToSelectedFilter()

    Connections {
        target: EngineEnvironment.mixerEngine
        function onSelectedFilterChanged() { row.scrollToSelectedFilter() }
    }

    // All chips are as tall as this one.
    FilterView {
        id: chipSizer
        visible: false
        text: qsTr("All")
        selectedFilter: ""
    }

    delegate: FilterView {
        id: chip

        required property int index
        readonly property FilterChips row: ListView.view as FilterChips
        readonly property string filter: index < 2 ? "all" : EngineEnvironment.mixerEngine.filters[index - 2] ?? ""

        isFavorites: index === 1
        Component.onCompleted: if (!chip.row.isPositioned) chip.row.scrollToSelectedFilter()
        text: chip.index === 0 ? qsTr("All") : CatalogueTextRules.capitalized(chip.filter)
        selectedFilter: EngineEnvironment.mixerEngine.selectedFilter
        onTapped: {
            if (chip.isFavorites)
                chip.row.favoritesTapped()
            else if (chip.index === 0)
                chip.row.allTapped()
            else
                chip.row.filterTapped(chip.filter)
        }
    }
}
