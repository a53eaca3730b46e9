import QtQuick
import Lunavendrel.Components
import Lunavendrel.Timers

// A horizontal strip that hosts any content and rests on steps of 20 points.
// `offset` is its scroll position: the strip opens at the step nearest to it
// and writes every movement back; when a drag or a fling ends it settles on
// the nearest step. The content is the screen less 30 points wide, plus 80
// points for every picker, and 50 points high.
Flickable {
    id: root

    property real offset: 0
    property int pickerCount: 0
    default property alias content: holder.data

    implicitHeight: 50
    contentWidth: TimerRules.hoursSliderContentWidth(Device.screenWidth, pickerCount)
    contentHeight: 50
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Item {
        id: holder
        width: root.contentWidth
        height: root.contentHeight
    }

    // After the strip is built, so the content has its width.
    Timer {
        interval: 0
        running: true
        onTriggered: root.contentX = TimerRules.snappedOffset(root.offset)
    }
    onContentXChanged: offset = contentX
    onMovementEnded: settle()

    function settle() {
        settling.to = TimerRules.snappedOffset(contentX)
        settling.restart()
    }

    NumberAnimation {
        id: settling
        target: root
        property: "contentX"
        duration: 200
        easing.type: Easing.OutQuad
    }
}
