import QtQuick
import QtQuick.Controls
import Lunavendrel.Components
import Lunavendrel.Timers

// One wheel of the timer pickers: rows of numbers (or texts), the middle one
// chosen. `userMoved` reports a row the user turned to; setting `row` or
// `texts` from outside reports nothing.
Wheel {
    id: wheel

    property int row: 0
    property var texts: []
    property bool pushing: false

    signal userMoved(int row)

    implicitWidth: 70
    implicitHeight: 180
    visibleItemCount: 5
    wrap: texts.length > 2
    rowTexts: texts
    Accessible.name: unit

    function push(value) {
        pushing = true
        currentIndex = value
        pushing = false
    }
    // A new count of rows moves the wheel on its own; it goes back to `row`.
    function reload() {
        pushing = true
        model = texts.length
        currentIndex = row
        pushing = false
    }
    Component.onCompleted: reload()
    onTextsChanged: reload()
    onRowChanged: if (currentIndex !== row) push(row)
    onCurrentIndexChanged: if (!pushing && currentIndex !== row) userMoved(currentIndex)

    delegate: Text {
        required property int index
        readonly property WheelColumn column: Tumbler.tumbler as WheelColumn
        text: column ? column.texts[index] ?? "" : ""
        color: Colors.Snow
        opacity: column ? 1.0 - Math.abs(Tumbler.displacement) / (column.visibleItemCount / 2) : 1.0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 21
    }
}
