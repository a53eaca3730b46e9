pragma Singleton
import QtQuick
import Lunavendrel.Components

// The type scale: every text of the app takes its size and weight from one of
// these styles by its role (`font: TextStyle.title`), the larger size on large
// screens. Regular weight where none is named.
QtObject {
    // Screens and sheets.
    readonly property font largeTitle: Qt.font({ pixelSize: Device.isLargeScreen ? 26 : 24, weight: Font.DemiBold })
    readonly property font title: Qt.font({ pixelSize: Device.isLargeScreen ? 22 : 20, weight: Font.Medium })
    readonly property font sheetTitle: Qt.font({ pixelSize: Device.isLargeScreen ? 22 : 20, weight: Font.DemiBold })
    readonly property font heading: Qt.font({ pixelSize: Device.isLargeScreen ? 20 : 18, weight: Font.DemiBold })
    readonly property font subheading: Qt.font({ pixelSize: Device.isLargeScreen ? 18 : 16, weight: Font.DemiBold })
    readonly property font body: Qt.font({ pixelSize: Device.isLargeScreen ? 18 : 16 })
    readonly property font lead: Qt.font({ pixelSize: Device.isLargeScreen ? 18 : 17 })
    readonly property font message: Qt.font({ pixelSize: Device.isLargeScreen ? 17 : 16 })

    // Rows, buttons and controls.
    readonly property font button: Qt.font({ pixelSize: Device.isLargeScreen ? 20 : 18, weight: Font.Medium })
    readonly property font sheetAction: Qt.font({ pixelSize: Device.isLargeScreen ? 18 : 17, weight: Font.DemiBold })
    readonly property font rowTitle: Qt.font({ pixelSize: Device.isLargeScreen ? 18 : 16, weight: Font.Medium })
    readonly property font secondary: Qt.font({ pixelSize: Device.isLargeScreen ? 16 : 14 })
    readonly property font segment: Qt.font({ pixelSize: Device.isLargeScreen ? 16 : 14, weight: Font.Medium })
    readonly property font pickerValue: Qt.font({ pixelSize: Device.isLargeScreen ? 22 : 20 })
    readonly property font tabLabel: Qt.font({ pixelSize: Device.isLargeScreen ? 11 : 10, weight: Font.Medium })
    readonly property font alertTitle: Qt.font({ pixelSize: Device.isLargeScreen ? 23 : 22, weight: Font.DemiBold })

    // Sound tiles, cells and cards.
    readonly property font footnote: Qt.font({ pixelSize: Device.isLargeScreen ? 15 : 14 })
    readonly property font label: Qt.font({ pixelSize: Device.isLargeScreen ? 15 : 14, weight: Font.Medium })
    readonly property font category: Qt.font({ pixelSize: Device.isLargeScreen ? 15 : 14, weight: Font.DemiBold })
    readonly property font cardTitle: Qt.font({ pixelSize: Device.isLargeScreen ? 17 : 15, weight: Font.DemiBold })
    readonly property font cardSubtitle: Qt.font({ pixelSize: Device.isLargeScreen ? 15 : 13 })
    readonly property font caption: Qt.font({ pixelSize: Device.isLargeScreen ? 13 : 12 })
    readonly property font captionTitle: Qt.font({ pixelSize: Device.isLargeScreen ? 13 : 12, weight: Font.Medium })
    readonly property font smallCaption: Qt.font({ pixelSize: Device.isLargeScreen ? 12 : 11 })
    readonly property font badge: Qt.font({ pixelSize: Device.isLargeScreen ? 10 : 8, weight: Font.Medium })
}
