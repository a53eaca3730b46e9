import QtQuick
import Lunavendrel.Components

// A settings row that takes taps on its whole rectangle: a ListItemView that
// is a button named by the row's title.
Tappable {
    id: root

    property alias title: row.title
    property alias additionalText: row.additionalText
    property alias badgeCount: row.badgeCount
    property alias roundedCorners: row.roundedCorners

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    radius: 12
    Accessible.name: title

    ListItemView {
        id: row
        anchors.fill: parent
    }
}
