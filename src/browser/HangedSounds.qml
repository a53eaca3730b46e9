import QtQuick
import Lunavendrel.Engine
import Lunavendrel.Store
import Lunavendrel.Library
import Lunavendrel.Components
import Lunavendrel.Browser

// The hanged layout: the filtered sounds, newest first, as tiles hanging in
// columns from thin strings, in a strip that scrolls sideways. Columns are
// built as they scroll into view. A filter change brings the first column
// back, a new search shows it at once; scrolling takes the focus from the
// search field.
Item {
    id: root

    required property FetchedResultsModel sounds

    // The first sound by name, whatever the filter: the one measured for the
    // strings' shift.
    readonly property Sound firstSound: root.sounds.count > 0 ? root.sounds.objectAt(0) as Sound : null
    // One tile's height, measured once; until then the strings are not shifted.
    property real soundBoxHeight: 0

    readonly property alias model: columns
    readonly property alias strip: strip

    HangedSoundsModel {
        id: columns
        sounds: root.sounds
        selectedFilter: EngineEnvironment.mixerEngine.selectedFilter
        searchText: EngineEnvironment.mixerEngine.searchText
    }

    // One inert tile behind the layout, there only to be measured: made as
    // soon as a sound exists, dropped once its height is known.
    Loader {
        id: measuringTile
        anchors.centerIn: parent
        visible: false
        enabled: false
        onLoaded: root.takeMeasurement()
    }
    Connections {
        target: measuringTile.item
        function onImplicitHeightChanged() { root.takeMeasurement() }
    }
    onFirstSoundChanged: measureFirstSound()
    Component.onCompleted: measureFirstSound()

    function measureFirstSound() {
        if (soundBoxHeight === 0 && firstSound && measuringTile.status === Loader.Null)
            measuringTile.setSource(Qt.resolvedUrl("HangedSoundBox.qml"),
                                    {
                                        sound: firstSound
                                    })
    }

    function takeMeasurement() {
        const tile = measuringTile.item as Item
        const height = tile ? tile.implicitHeight : 0
        if (height > 0) {
            soundBoxHeight = height
            measuringTile.source = ""
        }
    }

    // The page scrolls up and down only when the window is too short for the
    // columns (and the bars over their bottom).
    Flickable {
        id: page
        objectName: "page"
        anchors.fill: parent
        contentWidth: width
        contentHeight: strip.y + strip.height + ScrollIntoView.obscuredBottom
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height + ScrollIntoView.obscuredBottom
        boundsBehavior: Flickable.StopAtBounds

        HangedStrip {
            id: strip
            objectName: "strip"
            soundBoxHeight: root.soundBoxHeight
            y: 20
            width: page.width
            // As tall as the tallest column when the window is shorter, so
            // that the page scrolls to the last row.
            height: Math.max(page.height - 20, contentItem.childrenRect.height)
            // The strings above the first tiles end at the strip's top edge.
            clip: true
            orientation: ListView.Horizontal
            leftMargin: 20
            rightMargin: 20
            spacing: Device.isMediumScreen ? 2 : Device.isSmallScreen || Device.isCompactScreen ? 4 : 15
            boundsBehavior: Flickable.StopAtBounds
            // Built columns out of view would still be part of every frame:
            // at rest only the columns in view are built, and the next one
            // when the view's edge falls in the gap before it, so that an
            // arrow key always finds the column beyond. While the strip is
            // dragged or flicked, the columns ahead are built ahead of time.
            cacheBuffer: strip.moving ? 320 : strip.spacing + 1
            // No current column, which the view would keep built wherever it is.
            currentIndex: -1
            model: columns
            onMovementStarted: strip.forceActiveFocus()
            // The arrows move between the tiles as they show.
            keyNavigationEnabled: false
            // A column the strip drops (a search narrows) is kept aside and
            // taken again when columns come back, tiles and all.
            reuseItems: true
            Keys.onPressed: event => event.accepted = ArrowFocus.move(strip, event.key)

            delegate: HangedColumn {
                id: column
                required property int index
                readonly property HangedStrip strip: ListView.view as HangedStrip
                // Even columns hang lower than odd ones.
                tilesTop: column.index % 2 === 0 ? 30 : 15
                stringShift: column.strip.soundBoxHeight
                // Kept aside, it leaves the scene: a hidden item would still
                // be walked at every frame, and read out.
                ListView.onPooled: column.parent = null
                ListView.onReused: column.parent = column.strip.contentItem
            }

            // A plain vertical wheel scrolls the strip sideways, as a drag does.
            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const notches = Math.abs(event.angleDelta.y) >= Math.abs(event.angleDelta.x)
                        ? event.angleDelta.y : event.angleDelta.x
                    const pixels = event.pixelDelta.y !== 0 ? event.pixelDelta.y : notches / 120 * 80
                    const least = strip.originX - strip.leftMargin
                    const most = Math.max(least, strip.originX + strip.contentWidth + strip.rightMargin - strip.width)
                    strip.contentX = Math.min(most, Math.max(least, strip.contentX - pixels))
                }
            }

            NumberAnimation {
                id: scrollBack
                target: strip
                property: "contentX"
                duration: 350
                easing.type: Easing.BezierSpline
                easing.bezierCurve: EaseInOut.bezierCurve
            }
        }
    }

    // The strip's start, with its leading room.
    function showFirstColumn() {
        scrollBack.stop()
        strip.contentX = strip.originX - strip.leftMargin
    }

    Connections {
        target: EngineEnvironment.mixerEngine
        function onSelectedFilterChanged() {
            scrollBack.to = strip.originX - strip.leftMargin
            scrollBack.restart()
        }
        // A new search shows its results from the start.
        function onSearchTextChanged() { root.showFirstColumn() }
    }

    FavoriteEmptyState {
        anchors.centerIn: page
        anchors.verticalCenterOffset: -50
        visible: columns.showsFavoritesHint
    }
}
