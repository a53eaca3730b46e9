import QtQuick
import Lunavendrel.Library

// The icons over a mix cover, in cover order: one large icon; a small and a
// large one side by side; or the first three, the small outer ones tucked
// 20 points under the large middle one.
Row {
    id: root

    property var sounds: []
    readonly property int count: root.sounds.length

    spacing: 10

    MixIcon {
        visible: root.count >= 1
        sound: root.count >= 1 ? root.sounds[0] as Sound : null
        small: root.count >= 2
        transform: Translate { x: root.count >= 3 ? 20 : 0 }
    }

    MixIcon {
        visible: root.count >= 2
        sound: root.count >= 2 ? root.sounds[1] as Sound : null
        z: 1
    }

    MixIcon {
        visible: root.count >= 3
        sound: root.count >= 3 ? root.sounds[2] as Sound : null
        small: true
        transform: Translate { x: -20 }
    }
}
