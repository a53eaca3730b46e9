import QtQuick

// A line of text whose digits each take the width of the font's widest digit,
// so that a countdown or a percentage keeps its width and does not jitter as
// it changes (the font's own digits are proportional, and Qt 6.4 cannot ask
// for its tabular figures).
Row {
    id: root

    property string text
    property color color
    property font font

    readonly property real digitWidth: {
        let widest = 0
        for (let digit = 0; digit <= 9; ++digit)
            widest = Math.max(widest, metrics.advanceWidth(String(digit)))
        return Math.ceil(widest)
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    FontMetrics {
        id: metrics
        font: root.font
    }

    // One item per place, kept as the text changes: a countdown's tick then
    // redraws only the characters that changed, in one frame.
    Repeater {
        model: root.text.length

        // A character is a child of the line.
        Text {
            required property int index
            readonly property EqualWidthDigitsText line: parent as EqualWidthDigitsText
            readonly property string character: line ? line.text.charAt(index) : ""

            width: character >= "0" && character <= "9" ? line.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: character
            color: line ? line.color : "transparent"
            font: line ? line.font : Qt.font({})
        }
    }
}
