import QtQuick
import Lunavendrel.Engine
import Lunavendrel.Store
import Lunavendrel.Library
import QtQuick.Controls
import Lunavendrel.Components
import Lunavendrel.Browser

// The listed layout: the filtered sounds, newest first, in one section per
// first category, under a fixed separator. Rows are built as they scroll into
// view. A filter change brings the first section back to the top; scrolling
// takes the focus from the search field.
Item {
    id: root

    required property FetchedResultsModel sounds

    readonly property alias model: rows
    readonly property alias list: list

    ListedSoundsModel {
        id: rows
        sounds: root.sounds
        selectedFilter: EngineEnvironment.mixerEngine.selectedFilter
        searchText: EngineEnvironment.mixerEngine.searchText
    }

    Separator {
        id: topSeparator
        y: 20
        width: parent.width
        color: Colors.Sodalite
        rounded: false
    }

    ListView {
        id: list
        objectName: "list"
        anchors.top: topSeparator.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: rows
        onMovementStarted: list.forceActiveFocus()
        // The arrows move between the rows as they show.
        keyNavigationEnabled: false
        Keys.onPressed: event => event.accepted = ArrowFocus.move(list, event.key)
        ScrollBar.vertical: ScrollBar {}

        section.property: "categoryName"
        section.criteria: ViewSection.FullString
        section.delegate: ListedCategoryView {
            required property string section
            width: ListView.view.width
            category: section
        }

        delegate: Column {
            id: row

            // The layout whose list this row belongs to.
            readonly property ListedSounds layout: ListView.view.parent as ListedSounds
            required property Sound sound
            required property string categoryName
            required property bool isFirstInSection
            required property bool isLastInSection

            width: ListView.view.width
            topPadding: isFirstInSection ? 20 : 0
            bottomPadding: isLastInSection ? 20 : 0

            ListedSoundBox {
                x: 20
                width: row.width - 40
                sound: row.sound
                category: row.categoryName
            }

            Item {
                visible: !row.isLastInSection
                width: row.width
                height: visible ? 31 : 0

                Separator {
                    y: 15
                    width: parent.width
                    color: Colors.Sodalite
                    rounded: false
                }
            }
        }

        // The last row, with its 20 below, ends 40 above the bars over the
        // screen's bottom: the tab bar with its home-indicator inset, and the
        // mixer bar while a sound is selected.
        bottomMargin: 20 + ScrollIntoView.obscuredBottom

        NumberAnimation {
            id: scrollBack
            target: list
            property: "contentY"
            duration: 350
            easing.type: Easing.BezierSpline
            easing.bezierCurve: EaseInOut.bezierCurve
        }
    }

    Connections {
        target: EngineEnvironment.mixerEngine
        function onSelectedFilterChanged() {
            scrollBack.to = list.originY
            scrollBack.restart()
        }
    }

    FavoriteEmptyState {
        anchors.centerIn: list
        anchors.verticalCenterOffset: -50
        visible: rows.showsFavoritesHint
    }
}
