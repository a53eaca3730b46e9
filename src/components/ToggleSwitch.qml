import QtQuick
import Lunavendrel.Components
import QtQuick.Controls

// The app's switch: a Mushroom track when on, Tardis (or `offColor`) when
// off, a Snow knob. Under keyboard focus it shows the focus ring and is
// scrolled into view, also again before it takes a key, so Space never flips
// a switch nobody sees.
Switch {
    id: control

    // The track when off; a switch on a Tardis ground takes another.
    property color offColor: Colors.Tardis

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
        color: control.checked ? Colors.Mushroom : control.offColor

        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 27
            height: 27
            radius: height / 2
            color: Colors.Snow

            Behavior on x {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: EaseInOut.bezierCurve
                }
            }
        }
    }
    contentItem: Item {}

    onActiveFocusChanged: if (activeFocus) ScrollIntoView.reveal(control)
    Keys.onPressed: event => {
        ScrollIntoView.reveal(control)
        event.accepted = false
    }
    // Space is the switch's, not the window's play/pause.
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Space

    FocusRing {
        control: control
        controlRadius: height / 2
    }

    // A screen reader's press acts as a tap: it flips a switch that flips
    // itself, and leaves one that its owner flips (not checkable) to the
    // owner's click handler.
    Accessible.onPressAction: {
        if (checkable) {
            toggle()
            toggled()
        }
        clicked()
    }
}
