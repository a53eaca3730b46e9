import QtQuick

// The sideways strip of the hanged layout's columns, with what a column takes
// from the layout around it.
ListView {
    // The height of one tile, the shift of each column's string.
    property real soundBoxHeight: 0
}
