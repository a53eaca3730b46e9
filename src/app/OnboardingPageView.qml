import QtQuick
import Lunavendrel.App
import Lunavendrel.Components

// One benefit page: its picture, then the title and the description, centred.
Column {
    id: root

    required property onboardingPage page

    spacing: 0

    Image {
        readonly property real side: Device.isLargeScreen ? 118 : 108
        anchors.horizontalCenter: parent.horizontalCenter
        width: side
        height: side
        source: "qrc:/Lunavendrel/Components/images/" + root.page.image + ".svg"
        sourceSize.width: side
        sourceSize.height: side
        fillMode: Image.PreserveAspectFit
    }

    Item {
        width: 1
        height: Device.isLargeScreen ? 32 : 30
    }

    StaticText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.page.title
        color: Colors.Snow
        font: TextStyle.largeTitle
    }

    Item {
        width: 1
        height: Device.isLargeScreen ? 14 : 15
    }

    StaticText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.page.description
        color: Colors.Snow
        font: TextStyle.lead
    }
}
