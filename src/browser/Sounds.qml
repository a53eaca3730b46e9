import QtQuick
import Lunavendrel.Engine
import QtQuick.Controls
import Lunavendrel.Components
import Lunavendrel.Settings
import Lunavendrel.Browser

// The Sounds tab: the search field, the filter chips and the layout the
// user chose in Profile, over the starry background. Each visit collects
// the chips anew and marks the tab when the catalogue has recent additions;
// the shell keeps the screen between visits, hidden.
Item {
    id: root

    // Its Sounds item carries the new-sound marker while the catalogue holds
    // recent additions; nothing removes it for the rest of the run.

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Sounds")

    property bool isLoadingPreferredSoundsLayout: false
    property bool isUpdatingView: false

    readonly property string preferredSoundsLayout: UserDefaults.preferredSoundsLayout.value
    readonly property alias sounds: controller.sounds
    readonly property alias chipRow: chipRow
    readonly property alias layout: layoutLoader.item
    readonly property alias searchField: searchField

    SoundsState { id: controller }

    Connections {
        target: UserDefaults.preferredSoundsLayout
        function onValueChanged() { root.reloadForLayoutChange() }
    }

    // A visit that found the catalogue empty collects the chips once sounds
    // arrive: on a first launch the built-in import ends after the screen is
    // built, under the onboarding, and the row would offer only All and My.
    property bool isWaitingForCatalogue: false

    Connections {
        target: controller.sounds
        function onCountChanged() {
            // Later in this pass: a record is counted as soon as it is
            // inserted, before its categories and tags are set.
            if (root.isWaitingForCatalogue && controller.sounds.count > 0)
                collectOnArrival.start()
        }
    }

    Timer {
        id: collectOnArrival
        interval: 0
        onTriggered: root.collectFilters()
    }

    Component.onCompleted: {
        visit()
        // Built in slices, the screen has shown it already, as its file was named.
        if (layoutLoader.status === Loader.Null)
            showLayout()
    }
    onVisibleChanged: if (visible) visit()

    function visit() {
        collectFilters()
        // The limit may have been reached while another tab was shown.
        if (EngineEnvironment.mixerEngine.isShowingMaximumSoundsSelectedAlert)
            alertSheet.open()
    }

    function collectFilters() {
        isWaitingForCatalogue = controller.sounds.count === 0
        EngineEnvironment.mixerEngine.filters = controller.collectFilters()
        if (controller.hasRecentlyAddedSounds())
            TabEnvironment.tabBarController.setIndication(Tab.Sounds, "qrc:/Lunavendrel/Components/FireflyAnimation.qml")
    }

    // A chip tap: the layout is hidden and shown again within the same
    // handler, which leaves it in place, tiles and all.
    function applyChipTap(filter) {
        isUpdatingView = true
        HapticFeedback.lightImpact()
        EngineEnvironment.mixerEngine.selectedFilter = filter
        isUpdatingView = false
    }

    function selectAllFilter() {
        applyChipTap("all")
    }

    function toggleFavoriteFilter() {
        applyChipTap(EngineEnvironment.mixerEngine.selectedFilter.toLowerCase() === "favorite" ? "all" : "favorite")
    }

    function toggleFilter(filter) {
        applyChipTap(EngineEnvironment.mixerEngine.selectedFilter === filter ? "all" : filter)
    }

    // A new layout, shown with the filter the old one had. A second change
    // during the reload keeps the filter remembered by the first.
    function reloadForLayoutChange() {
        if (!reloadTimer.running)
            reloadTimer.rememberedFilter = EngineEnvironment.mixerEngine.selectedFilter
        isLoadingPreferredSoundsLayout = true
        isUpdatingView = true
        EngineEnvironment.mixerEngine.selectedFilter = "all"
        reloadTimer.restart()
    }

    Timer {
        id: reloadTimer
        property string rememberedFilter
        interval: 800
        onTriggered: {
            EngineEnvironment.mixerEngine.selectedFilter = rememberedFilter
            root.isUpdatingView = false
            root.isLoadingPreferredSoundsLayout = false
        }
    }

    // Shows the layout unless hidden at the end of the event-loop pass, so a
    // hide and show inside one handler does not rebuild it.
    property bool showsLayout: true
    Binding {
        target: root
        property: "showsLayout"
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
        anchors.topMargin: Device.isSmallScreen ? 20 : 10
        enabled: !root.isLoadingPreferredSoundsLayout

        SearchField {
            id: searchField
            x: 20
            width: parent.width - 40
            emptyStateText: qsTr("Search for sounds...")
            text: QtObject {
                property string value: EngineEnvironment.mixerEngine.searchText
                onValueChanged: EngineEnvironment.mixerEngine.searchText = value
            }
        }

        Shortcut {
            sequence: "Ctrl+F"
            // Not while another tab shows over the kept screen.
            enabled: root.visible
            onActivated: searchField.focusField()
        }

        FilterChips {
            id: chipRow
            objectName: "chipRow"
            anchors.top: searchField.bottom
            anchors.topMargin: 15
            width: parent.width
            height: implicitHeight
            onAllTapped: root.selectAllFilter()
            onFavoritesTapped: root.toggleFavoriteFilter()
            onFilterTapped: filter => root.toggleFilter(filter)
        }

        // The layout is made from its file with the screen's environment and
        // sounds, anew each time it is shown.
        Loader {
            id: layoutLoader
            anchors.top: chipRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    readonly property string layoutFile: !root.showsLayout ? ""
        : root.preferredSoundsLayout === "hanged" ? "HangedSounds.qml"
        : root.preferredSoundsLayout === "listed" ? "ListedSounds.qml" : ""
    onLayoutFileChanged: showLayout()

    function showLayout() {
        if (layoutFile === "")
            layoutLoader.source = ""
        else
            layoutLoader.setSource(Qt.resolvedUrl(layoutFile), { sounds: controller.sounds })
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
        onClosed: EngineEnvironment.mixerEngine.isShowingMaximumSoundsSelectedAlert = false
        MaximumSoundsSelectedAlert {
            objectName: "maximumSoundsSelectedAlert"
            soundType: "sound"
        }
    }

    // Only while shown: another tab's screen shows over a hidden one.
    Connections {
        target: EngineEnvironment.mixerEngine
        enabled: root.visible
        function onIsShowingMaximumSoundsSelectedAlertChanged() {
            if (EngineEnvironment.mixerEngine.isShowingMaximumSoundsSelectedAlert)
                alertSheet.open()
            else
                alertSheet.close()
        }
    }
}
