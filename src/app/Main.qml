import QtQuick
import QtQuick.Controls
import Lunavendrel.Components

ApplicationWindow {
    id: window

    // The environment of everything in the window: the store's view context
    // and the app-wide state objects.
    required property QtObject managedObjectContext
    required property QtObject mixerEngine
    required property QtObject firebaseManager

    title: "Lunavendrel"
    width: 430
    height: 932
    visible: true
    // The dark colour scheme, for the whole window, on the root view's Void.
    color: Colors.Void
    palette.window: Colors.Void
    palette.windowText: Colors.Snow
}
