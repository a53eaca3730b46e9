import QtQuick
import Lunavendrel.Components

// The introduction's ground: the Void, and the picture over its upper part,
// darker towards the bottom and fading into the ground.
Rectangle {
    color: Colors.Void

    Image {
        anchors.top: parent.top
        width: parent.width
        height: Device.screenHeight * 0.64
        source: "qrc:/Lunavendrel/Components/images/onboarding.background.svg"
        sourceSize.height: height
        fillMode: Image.PreserveAspectCrop
        clip: true

        // Darker towards the bottom.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(Colors.Void.r, Colors.Void.g, Colors.Void.b, 0) }
                GradientStop { position: 1; color: Qt.rgba(Colors.Void.r, Colors.Void.g, Colors.Void.b, 0.5) }
            }
        }
        // Fully visible down to two thirds of its height, then fading into the ground.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 2 / 3; color: Qt.rgba(Colors.Void.r, Colors.Void.g, Colors.Void.b, 0) }
                GradientStop { position: 1; color: Colors.Void }
            }
        }
    }
}
