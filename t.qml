import QtQuick
Item {
    Component { id: c; Rectangle { color: NoSuchSingleton.colour } }
    Component.onCompleted: { const o = c.createObject(this); console.log("made", o); Qt.quit() }
}
