import QtQuick
import Lunavendrel.Browser

// Three hearts rise and fade over the tile of a sound just marked as a
// favourite, then the badge scales in and stays. The animation runs once,
// from the moment the view is made.
Item {
    id: root

    readonly property alias animationState: animationState

    FavoritedAnimationState { id: animationState }

    NumberAnimation {
        target: animationState
        property: "time"
        // The whole animation, 5 s; nothing moves after it.
        from: 0
        to: 5
        duration: 5000
        running: true
    }

    // A heart in a full-width row at the bottom, at the row's leading or
    // trailing end; the row turns about its centre, then takes a fixed offset.
    component RisingHeart: Item {
        id: row

        required property heartPose pose
        required property bool isTrailing
        required property point fixedOffset

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        transform: [
            Rotation { origin.x: row.width / 2; origin.y: 0.5; angle: row.pose.rotation },
            Translate { x: row.fixedOffset.x; y: row.fixedOffset.y }
        ]

        Heart {
            x: (row.isTrailing ? row.width - 1 : 0) + row.pose.x
            y: row.pose.y
            opacity: row.pose.opacity
        }
    }

    RisingHeart { pose: animationState.heart1; isTrailing: false; fixedOffset: Qt.point(10, -12) }
    RisingHeart { pose: animationState.heart2; isTrailing: true; fixedOffset: Qt.point(0, -5) }
    RisingHeart { pose: animationState.heart3; isTrailing: false; fixedOffset: Qt.point(1, -8) }

    FavoriteBadge { badgeScale: animationState.badgeScale }
}
