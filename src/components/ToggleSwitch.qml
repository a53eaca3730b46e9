import QtQuick
import Lunavendrel.Components
import QtQuick.Controls

// The app's switch: a Mushroom track when on, a Snow knob.
Switch {
    id: control

    padding: 0
    spacing: 0
    implicitWidth: indicator.implicitWidth
    implicitHeight: indicator.implicitHeight
    indicator: Rectangle {
        implicitWidth: 51
        implicitHeight: 31
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? Colors.Mushroom : Colors.Tardis

        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 27
            height: 27
            radius: height / 2
            color: Colors.Snow

            Behavior on x {
                NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
            }
        }
    }
    contentItem: Item {}

    // A screen reader's press acts as a tap.
    Accessible.onPressAction: {
        toggle()
        toggled()
        clicked()
    }
}
