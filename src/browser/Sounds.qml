import QtQuick
import Lunavendrel.Engine
import Lunavendrel.Store
import QtQuick.Controls
import Lunavendrel.Components
import Lunavendrel.Settings
import Lunavendrel.Browser

// The Sounds tab: the search field, the filter chips and the layout the
// user chose in Profile, over the starry background. Each visit collects
// the chips anew and marks the tab when the catalogue has recent additions.
Item {
    id: root

    required property MixerEngine mixerEngine
    required property ObjectContext managedObjectContext
    // Holds the tab markers; the Sounds tab gets one while recent sounds exist.
    required property QtObject tabBarController

    property bool isLoadingPreferredSoundsLayout: false
    property bool isUpdatingView: false

    readonly property string preferredSoundsLayout: String(layoutSetting.value)
    readonly property alias sounds: controller.sounds
    readonly property alias chipRow: chipRow
    readonly property alias layout: layoutLoader.item
    readonly property alias searchField: searchField

    SoundsController {
        id: controller
        context: root.managedObjectContext
    }

    AppStorage {
        id: layoutSetting
        key: "preferredSoundsLayout"
        defaultValue: "hanged"
        onValueChanged: root.reloadForLayoutChange()
    }

    Component.onCompleted: collectFilters()

    function collectFilters() {
        mixerEngine.filters = controller.collectFilters()
        if (controller.hasRecentlyAddedSounds())
            markSoundsTab()
    }

    // Nothing removes the marker: it stays on the tab for the rest of the run.
    function markSoundsTab() {
        const indications = Object.assign({}, tabBarController.indications)
        indications["Sounds"] = fireflyMarker
        tabBarController.indications = indications
    }

    Component {
        id: fireflyMarker
        FireflyAnimation {}
    }

    // A chip tap: the layout is hidden and shown again within the same
    // handler, which leaves it in place, tiles and all.
    function applyChipTap(filter) {
        isUpdatingView = true
        HapticFeedback.lightImpact()
        mixerEngine.selectedFilter = filter
        isUpdatingView = false
    }

    function selectAllFilter() {
        applyChipTap("all")
    }

    function toggleFavoriteFilter() {
        applyChipTap(mixerEngine.selectedFilter.toLowerCase() === "favorite" ? "all" : "favorite")
    }

    function toggleFilter(filter) {
        applyChipTap(mixerEngine.selectedFilter === filter ? "all" : filter)
    }

    // Chips by identity: All is 0, My is 1, then the filters in their order;
    // of two chips with one text the first is the target.
    function scrollToSelectedFilter() {
        const filter = mixerEngine.selectedFilter
        const index = filter === "all" ? 0 : mixerEngine.filters.indexOf(filter)
        if (index < 0)
            return
        chipRow.positionViewAtIndex(filter === "all" ? 0 : index + 2, ListView.Center)
    }

    // A new layout, shown with the filter the old one had. A second change
    // during the reload keeps the filter remembered by the first.
    function reloadForLayoutChange() {
        if (!reloadTimer.running)
            reloadTimer.rememberedFilter = mixerEngine.selectedFilter
        isLoadingPreferredSoundsLayout = true
        isUpdatingView = true
        mixerEngine.selectedFilter = "all"
        reloadTimer.restart()
    }

    Timer {
        id: reloadTimer
        property string rememberedFilter
        interval: 800
        onTriggered: {
            root.mixerEngine.selectedFilter = rememberedFilter
            root.isUpdatingView = false
            root.isLoadingPreferredSoundsLayout = false
        }
    }

    // Shows the layout unless hidden at the end of the event-loop pass, so a
    // hide and show inside one handler does not rebuild it.
    property bool showsLayout: true
    Binding on showsLayout {
        value: !root.isUpdatingView
        delayed: true
    }

    Rectangle {
        anchors.fill: parent
        color: Colors.Void
    }

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize.height: height
        source: "qrc:/Lunavendrel/Components/images/background.stars.svg"
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.topMargin: Device.isSmallScreen ? 10 : 20
        enabled: !root.isLoadingPreferredSoundsLayout

        SearchField {
            id: searchField
            x: 20
            width: parent.width - 40
            emptyStateText: "Search for sounds..."
            text: QtObject {
                property string value: root.mixerEngine.searchText
                onValueChanged: root.mixerEngine.searchText = value
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: "Search for sounds..."
        }

        ListView {
            id: chipRow
            objectName: "chipRow"
            anchors.top: searchField.bottom
            anchors.topMargin: 15
            width: parent.width
            height: chipSizer.implicitHeight
            orientation: ListView.Horizontal
            spacing: 10
            leftMargin: 20
            rightMargin: 20
            boundsBehavior: Flickable.StopAtBounds
            model: 2 + root.mixerEngine.filters.length
            Component.onCompleted: root.scrollToSelectedFilter()

            delegate: Loader {
                id: chip
                required property int index
                sourceComponent: index === 0 ? allChip : index === 1 ? favoritesChip : filterChip

                Component {
                    id: allChip
                    FilterView {
                        text: "All"
                        selectedFilter: root.mixerEngine.selectedFilter
                        onTapped: root.selectAllFilter()
                    }
                }
                Component {
                    id: favoritesChip
                    FavoritesFilterView {
                        selectedFilter: root.mixerEngine.selectedFilter
                        onTapped: root.toggleFavoriteFilter()
                    }
                }
                Component {
                    id: filterChip
                    FilterView {
                        readonly property string filter: root.mixerEngine.filters[chip.index - 2] ?? ""
                        text: CatalogueText.capitalized(filter)
                        selectedFilter: root.mixerEngine.selectedFilter
                        onTapped: root.toggleFilter(filter)
                    }
                }
            }
        }

        // All chips are as tall as this one.
        FilterView {
            id: chipSizer
            visible: false
            text: "All"
            selectedFilter: ""
        }

        Connections {
            target: root.mixerEngine
            function onSelectedFilterChanged() { root.scrollToSelectedFilter() }
        }

        Loader {
            id: layoutLoader
            anchors.top: chipRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: root.showsLayout
            sourceComponent: root.preferredSoundsLayout === "hanged" ? hangedLayout
                : root.preferredSoundsLayout === "listed" ? listedLayout : null
        }

        Component {
            id: hangedLayout
            HangedSounds {
                mixerEngine: root.mixerEngine
                sounds: controller.sounds
                firstSound: controller.firstSound
            }
        }

        Component {
            id: listedLayout
            ListedSounds {
                mixerEngine: root.mixerEngine
                sounds: controller.sounds
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: root.isLoadingPreferredSoundsLayout
        visible: running
    }

    Sheet {
        id: alertSheet
        adaptSheetHeight: true
        backgroundColor: Colors.Sodalite
        onClosed: root.mixerEngine.isShowingMaximumSoundsSelectedAlert = false
        contentItem: MaximumSoundsSelectedAlert {
            objectName: "maximumSoundsSelectedAlert"
            soundType: "sound"
        }
    }

    Connections {
        target: root.mixerEngine
        function onIsShowingMaximumSoundsSelectedAlertChanged() {
            if (root.mixerEngine.isShowingMaximumSoundsSelectedAlert)
                alertSheet.open()
            else
                alertSheet.close()
        }
    }
}
