import QtQuick
import Lunavendrel.Components

// The empty screen a tab shows until its own screen is plugged into RootView.
Rectangle {
    required property string name

    color: Colors.Void
    Accessible.role: Accessible.Pane
    Accessible.name: name
}
