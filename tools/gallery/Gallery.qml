import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lunavendrel.Components
import Lunavendrel.App

// One page per component state; the gallery program grabs each in turn.
Window {
    id: window

    width: Device.screenWidth
    height: Device.screenHeight
    visible: true
    color: Colors.Void
    palette: WindowPalette.dark

    property int currentIndex: 0
    readonly property int pageHeight: loader.item && loader.item.fullWindow !== true ? loader.item.implicitHeight : 0
    readonly property var pages: [
        { "name": "palette", "page": palettePage },
        { "name": "button-labels", "page": labelsPage },
        { "name": "alert-no-buttons", "page": alertNoButtons },
        { "name": "alert-one-button", "page": alertOneButton },
        { "name": "alert-two-buttons", "page": alertTwoButtons },
        { "name": "alert-long-text", "page": alertLongText },
        { "name": "alert-sheet", "page": alertSheet, "settle": 600 },
        { "name": "sheet-medium-detent", "page": mediumSheet, "settle": 600 },
        { "name": "sheet-tall-content-scrolled", "page": tallSheet, "settle": 600 },
        { "name": "sheet-full-screen-cover", "page": fullScreenSheet, "settle": 600 },
        { "name": "verbatim-texts", "page": verbatimTexts },
        { "name": "stock-controls", "page": stockControls },
        { "name": "list-items", "page": listItems },
        { "name": "toggles", "page": toggles },
        { "name": "search-field", "page": searchFields },
        { "name": "sliders", "page": sliders },
        { "name": "footnotes-and-separators", "page": footnotes },
        { "name": "rounded-corners", "page": roundedCorners },
        { "name": "ripple-effect", "page": ripple, "settle": 1500 },
        { "name": "lottie-views", "page": lottieViews, "settle": 1200 },
        { "name": "loading-spinning", "page": loadingSpinning, "settle": 700 },
        { "name": "loading-finished", "page": loadingFinished, "settle": 2500 },
        { "name": "firefly", "page": firefly, "settle": 1000 }
    ]

    Loader {
        id: loader
        width: window.width
        sourceComponent: window.pages[window.currentIndex].page
    }

    component GalleryPage: ColumnLayout {
        property bool fullWindow: false
        width: window.width
        spacing: 16
    }

    component GalleryCaption: Text {
        Layout.leftMargin: 20
        Layout.topMargin: 8
        color: Colors.Rock
        font.pixelSize: 13
    }

    component AlertSurface: Rectangle {
        default property alias alert: holder.data
        Layout.fillWidth: true
        implicitHeight: holder.childrenRect.height
        color: Colors.Sodalite
        Item { id: holder; width: parent.width }
    }

    Component {
        id: palettePage
        GalleryPage {
            GridLayout {
                Layout.margins: 20
                columns: 3
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: ["Mushroom", "Potion", "DeepOcean", "Ocean", "Gem", "PotionDenotive", "Void",
                        "Sodalite", "Tardis", "BlueGrass", "Obsidian", "Snow", "Rock"]
                    ColumnLayout {
                        required property string modelData
                        spacing: 4
                        Rectangle {
                            Layout.preferredWidth: 120
                            Layout.preferredHeight: 56
                            radius: 8
                            color: Colors[modelData]
                            border.color: Colors.Tardis
                        }
                        Text { text: modelData; color: Colors.Snow; font.pixelSize: 13 }
                    }
                }
            }
        }
    }

    Component {
        id: labelsPage
        GalleryPage {
            GalleryCaption { text: "XButtonLabel · ReturnButtonLabel · CircleXButtonLabel" }
            Rectangle {
                Layout.fillWidth: true
                Layout.margins: 20
                implicitHeight: 80
                radius: 12
                color: Colors.Sodalite
                RowLayout {
                    anchors.centerIn: parent
                    spacing: 40
                    XButtonLabel {}
                    ReturnButtonLabel {}
                    CircleXButtonLabel {}
                }
            }
        }
    }

    Component {
        id: alertNoButtons
        GalleryPage {
            GalleryCaption { text: "AlertView without buttons" }
            AlertSurface {
                AlertView {
                    width: parent.width
                    title: "Storage"
                    text: "Nothing has been downloaded yet."
                }
            }
        }
    }

    Component {
        id: alertOneButton
        GalleryPage {
            GalleryCaption { text: "AlertView with one button" }
            AlertSurface {
                AlertView {
                    width: parent.width
                    title: "Maximum reached"
                    text: "A mix holds up to twelve sounds. Remove one to add another."
                    rightButton: AlertViewButton {
                        text: "Got it"
                        backgroundColor: Colors.Mushroom
                        foregroundColor: Colors.Snow
                        verticalPadding: Device.isLargeScreen ? 22 : 20
                    }
                }
            }
        }
    }

    Component {
        id: alertTwoButtons
        GalleryPage {
            GalleryCaption { text: "AlertView with two buttons" }
            AlertSurface {
                AlertView {
                    width: parent.width
                    title: "Delete all downloads?"
                    text: "The sounds stay in the catalogue and download again when you play them."
                    leftButton: AlertViewButton {
                        text: "Cancel"
                        backgroundColor: Colors.Tardis
                        foregroundColor: Colors.Snow
                        verticalPadding: Device.isLargeScreen ? 17 : 15
                    }
                    rightButton: AlertViewButton {
                        text: "Delete"
                        backgroundColor: Colors.Gem
                        foregroundColor: Colors.Snow
                        verticalPadding: Device.isLargeScreen ? 17 : 15
                    }
                }
            }
        }
    }

    Component {
        id: alertLongText
        GalleryPage {
            GalleryCaption { text: "AlertView with a long title and text" }
            AlertSurface {
                AlertView {
                    width: parent.width
                    title: "Notifications are turned off for this app on this device"
                    text: "To get your bedtime reminder, allow notifications in the settings of your device. "
                          + "You can change this at any time, and the reminder keeps the time you chose."
                    rightButton: AlertViewButton {
                        text: "Open Settings"
                        backgroundColor: Colors.Mushroom
                        foregroundColor: Colors.Snow
                        verticalPadding: Device.isLargeScreen ? 22 : 20
                    }
                }
            }
        }
    }

    Component {
        id: alertSheet
        GalleryPage {
            fullWindow: true
            Text { Layout.margins: 20; text: "A screen behind the sheet"; color: Colors.Snow; font.pixelSize: 22 }
            Sheet {
                adaptSheetHeight: true
                visible: true
                AlertView {
                    title: "Delete this sound?"
                    text: "Its audio file is removed from this device."
                    leftButton: AlertViewButton {
                        text: "Cancel"
                        backgroundColor: Colors.Tardis
                        verticalPadding: Device.isLargeScreen ? 17 : 15
                    }
                    rightButton: AlertViewButton {
                        text: "Delete"
                        backgroundColor: Colors.Gem
                        verticalPadding: Device.isLargeScreen ? 17 : 15
                    }
                }
            }
        }
    }

    component ScreenBehind: StaticText {
        Layout.margins: 20
        text: "A screen behind the sheet"
        color: Colors.Snow
        font.pixelSize: 22
    }

    component SheetRow: ListItemView {
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        title: "Timer " + (index + 1)
        additionalText: (index + 1) * 10 + " min"
        roundedCorners: [RectCorner.AllCorners]
    }

    Component {
        id: mediumSheet
        GalleryPage {
            fullWindow: true
            ScreenBehind {}
            Sheet {
                mediumDetent: true
                visible: true
                ColumnLayout {
                    spacing: 20
                    XButtonLabel { Layout.topMargin: 20; Layout.leftMargin: 20 }
                    ListView {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        clip: true
                        spacing: 10
                        model: 8
                        delegate: SheetRow {}
                    }
                }
            }
        }
    }

    Component {
        id: tallSheet
        GalleryPage {
            fullWindow: true
            ScreenBehind {}
            Sheet {
                id: sheet
                adaptSheetHeight: true
                visible: true
                // Shown scrolled to its end: the last button is in reach.
                onOpened: sheet.scrollView.contentY = sheet.scrollView.contentHeight - sheet.scrollView.height
                ColumnLayout {
                    spacing: 10
                    Repeater {
                        model: 20
                        AlertViewButton {
                            required property int index
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            Layout.bottomMargin: index === 19 ? 40 : 0
                            text: index === 19 ? "The last button" : "Choice " + (index + 1)
                            backgroundColor: index === 19 ? Colors.Mushroom : Colors.Tardis
                        }
                    }
                }
            }
        }
    }

    Component {
        id: fullScreenSheet
        GalleryPage {
            fullWindow: true
            ScreenBehind {}
            Sheet {
                fullScreenCover: true
                visible: true
                ColumnLayout {
                    spacing: 20
                    XButtonLabel { Layout.topMargin: 20; Layout.leftMargin: 20 }
                    StaticText {
                        Layout.leftMargin: 20
                        text: "A full-screen cover"
                        color: Colors.Snow
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
    }

    Component {
        id: verbatimTexts
        GalleryPage {
            GalleryCaption { text: "Markup characters are shown as they are" }
            AlertSurface {
                AlertView {
                    width: parent.width
                    title: "<b>Rain</b> & <i>thunder</i>"
                    text: "A name such as \"<br>Storm &amp; Sea\" is shown letter for letter."
                    rightButton: AlertViewButton { text: "<u>OK</u>"; verticalPadding: Device.isLargeScreen ? 22 : 20 }
                }
            }
            ListItemView {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 20
                title: "<h1>Mix</h1>"
                additionalText: "a < b > c"
                roundedCorners: [RectCorner.AllCorners]
            }
        }
    }

    Component {
        id: stockControls
        GalleryPage {
            GalleryCaption { text: "Stock controls: fields, pickers, a scroll bar" }
            TextField {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                placeholderText: "My New Mix"
            }
            TextField {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: "Evening rain"
            }
            RowLayout {
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 20
                spacing: 20
                Tumbler { model: 24; visibleItemCount: 5 }
                Tumbler { model: 60; visibleItemCount: 5 }
                ListView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    clip: true
                    model: 30
                    delegate: StaticText {
                        required property int index
                        text: "Row " + (index + 1)
                        color: Colors.Snow
                        font.pixelSize: 16
                    }
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                }
            }
        }
    }

    Component {
        id: listItems
        GalleryPage {
            GalleryCaption { text: "A group of rows, a standalone row, long texts" }
            ColumnLayout {
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                spacing: 1
                ListItemView {
                    Layout.fillWidth: true
                    title: "Bedtime Reminder"
                    additionalText: "22:00"
                    roundedCorners: [RectCorner.TopLeft | RectCorner.TopRight]
                }
                ListItemView {
                    Layout.fillWidth: true
                    title: "Notifications"
                    badgeCount: 3
                }
                ListItemView {
                    Layout.fillWidth: true
                    title: "Manage Storage"
                    additionalText: "48.21 MB"
                    badgeCount: -2
                    roundedCorners: [RectCorner.BottomLeft, RectCorner.BottomRight, RectCorner.BottomRight]
                }
            }
            ListItemView {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                title: "Legal"
                roundedCorners: [RectCorner.AllCorners]
            }
            ListItemView {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 20
                title: "A rather long title that needs more than one line"
                additionalText: "and a long value text too"
                badgeCount: 12
                roundedCorners: [RectCorner.AllCorners]
            }
        }
    }

    Component {
        id: toggles
        GalleryPage {
            GalleryCaption { text: "ToggleView on a row surface: on with description, off without" }
            ColumnLayout {
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 20
                spacing: 1
                ToggleViewModifiers {
                    Layout.fillWidth: true
                    roundedCorners: [RectCorner.TopLeft | RectCorner.TopRight]
                    ToggleView {
                        title: "Haptic Feedback"
                        description: "Feel a light tap when you switch a setting."
                        isOn: QtObject { property bool value: true }
                    }
                }
                ToggleViewModifiers {
                    Layout.fillWidth: true
                    roundedCorners: [RectCorner.BottomLeft | RectCorner.BottomRight]
                    ToggleView {
                        title: "Play with other apps"
                        isOn: QtObject { property bool value: false }
                    }
                }
            }
        }
    }

    Component {
        id: searchFields
        GalleryPage {
            GalleryCaption { text: "SearchField: empty, with text, focused and empty" }
            SearchField {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                emptyStateText: "Search for sounds..."
                text: QtObject { property string value: "" }
            }
            SearchField {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                emptyStateText: "Search for sounds..."
                text: QtObject { property string value: "Rain on a tent" }
            }
            SearchField {
                id: focusedField
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 20
                emptyStateText: "Search for sounds..."
                text: QtObject { property string value: "" }
                Component.onCompleted: focusedField.children[2].forceActiveFocus()
            }
        }
    }

    Component {
        id: sliders
        GalleryPage {
            Repeater {
                model: [0, 0.1, 0.5, 1]
                ColumnLayout {
                    required property real modelData
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.bottomMargin: 12
                    spacing: 12
                    GalleryCaption { Layout.leftMargin: 0; text: "CustomSlider at " + modelData }
                    CustomSlider {
                        Layout.fillWidth: true
                        percentage: QtObject { property real value: modelData }
                    }
                }
            }
        }
    }

    Component {
        id: footnotes
        GalleryPage {
            GalleryCaption { text: "FootnoteView: short, wrapped" }
            FootnoteView {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                text: "You get one reminder a day."
                textColor: Colors.Rock
                barColor: Colors.Mushroom
            }
            FootnoteView {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                text: "The reminder arrives at the time you set, every day, until you turn it off again here or in "
                      + "the settings of your device."
                textColor: Colors.Snow
                barColor: Colors.Gem
            }
            GalleryCaption { text: "Separator: square, rounded" }
            Separator { Layout.leftMargin: 20; Layout.rightMargin: 20; color: Colors.Rock }
            Separator {
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 20
                color: Colors.Snow
                rounded: true
            }
        }
    }

    Component {
        id: roundedCorners
        GalleryPage {
            GalleryCaption { text: "RoundedCorner: none, top, all, top-left with bottom-right" }
            GridLayout {
                Layout.margins: 20
                columns: 2
                columnSpacing: 20
                rowSpacing: 20
                Repeater {
                    model: [0, RectCorner.TopLeft | RectCorner.TopRight, RectCorner.AllCorners,
                            RectCorner.TopLeft | RectCorner.BottomRight]
                    RoundedCorner {
                        required property int modelData
                        Layout.preferredWidth: 175
                        Layout.preferredHeight: 90
                        radius: 24
                        corners: modelData
                        color: Colors.Sodalite
                    }
                }
            }
        }
    }

    Component {
        id: ripple
        GalleryPage {
            GalleryCaption { text: "RippleEffectWithColorModifier behind a button, 1.5 s in" }
            Item {
                Layout.fillWidth: true
                implicitHeight: 160
                Item {
                    anchors.centerIn: parent
                    width: 220
                    height: 56
                    RippleEffectWithColorModifier {
                        anchors.fill: parent
                        color: Colors.Mushroom
                        cornerRadius: 12
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: Colors.Mushroom
                        Text {
                            anchors.centerIn: parent
                            text: "Continue"
                            color: Colors.Snow
                            font.pixelSize: 18
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }
    }

    Component {
        id: lottieViews
        GalleryPage {
            GalleryCaption { text: "LottieView: playing · paused · once · missing" }
            RowLayout {
                Layout.margins: 20
                spacing: 16
                Repeater {
                    model: [
                        { "file": "MixPlayingLottie", "playing": true, "loop": LottieView.Loop },
                        { "file": "MixPlayingLottie", "playing": false, "loop": LottieView.Loop },
                        { "file": "CheckmarkLottie", "playing": true, "loop": LottieView.PlayOnce },
                        { "file": "NoSuchLottie", "playing": true, "loop": LottieView.PlayOnce }
                    ]
                    Rectangle {
                        required property var modelData
                        Layout.preferredWidth: Math.min(86, (window.width - 40 - 3 * 16) / 4)
                        Layout.preferredHeight: Layout.preferredWidth
                        radius: 12
                        color: Colors.Sodalite
                        LottieView {
                            anchors.fill: parent
                            filename: parent.modelData.file
                            isPlaying: parent.modelData.playing
                            lottieLoopMode: parent.modelData.loop
                        }
                    }
                }
            }
        }
    }

    Component {
        id: loadingSpinning
        GalleryPage {
            GalleryCaption { text: "LoadingAnimation while the work goes on" }
            LoadingAnimation {
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 20
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                animationSpeed: 1
                shouldFinish: QtObject { property bool value: false }
            }
        }
    }

    Component {
        id: loadingFinished
        GalleryPage {
            GalleryCaption { text: "LoadingAnimation once the work is done" }
            LoadingAnimation {
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 20
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                animationSpeed: 1
                shouldFinish: QtObject { id: done; property bool value: false }
                Component.onCompleted: done.value = true
            }
        }
    }

    Component {
        id: firefly
        GalleryPage {
            GalleryCaption { text: "FireflyAnimation at its size and six times larger" }
            RowLayout {
                Layout.margins: 30
                spacing: 60
                Rectangle {
                    Layout.preferredWidth: 60
                    Layout.preferredHeight: 40
                    radius: 8
                    color: Colors.DeepOcean
                    FireflyAnimation { anchors.centerIn: parent }
                }
                Item {
                    Layout.preferredWidth: 150
                    Layout.preferredHeight: 120
                    FireflyAnimation { anchors.centerIn: parent; scale: 6 }
                }
            }
        }
    }
}
