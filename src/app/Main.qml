import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    title: "Lunavendrel"
    width: 430
    height: 932
    visible: true
    color: "#0B0B1A"
    palette.window: "#0B0B1A"
    palette.windowText: "#F4F4FA"
}
