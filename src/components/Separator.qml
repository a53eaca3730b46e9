import QtQuick
import QtQuick.Layouts

// A horizontal line 1 point thick across the offered width, with square or
// semicircular ends.
Rectangle {
    property bool rounded: false

    Layout.fillWidth: true
    implicitHeight: 1
    radius: rounded ? height / 2 : 0
}
