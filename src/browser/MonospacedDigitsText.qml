import QtQuick
import Lunavendrel.Components

// A short line in medium weight whose digits all take the width of the
// widest one, so a changing number does not jitter (the stock text item has
// no tabular figures here). Exposed to screen readers as one static text.
Item {
    id: root

    required property string text
    required property color color
    required property real pixelSize
    property real padding: 0

    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: row.implicitHeight + 2 * padding

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    FontMetrics {
        id: metrics
        font.pixelSize: root.pixelSize
        font.weight: Font.Medium
    }

    readonly property real digitWidth: Math.max(...Array.from("0123456789", digit => metrics.advanceWidth(digit)))

    Row {
        id: row
        anchors.centerIn: parent

        Repeater {
            model: Array.from(root.text)

            Text {
                required property string modelData
                width: /[0-9]/.test(modelData) ? root.digitWidth : implicitWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textFormat: Text.PlainText
                color: root.color
                font.pixelSize: root.pixelSize
                font.weight: Font.Medium
            }
        }
    }
}
