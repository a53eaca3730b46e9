import QtQuick
import Lunavendrel.Components

// The sheet that explains a refused notification permission: "Maybe Later"
// closes it; "Go To Settings" opens the app's notification settings, then
// closes it. The presenter opens it and clears its own flag on `closed`.
Sheet {
    id: sheet

    required property string alertTitle
    required property string alertText

    adaptSheetHeight: true
    backgroundColor: Colors.Sodalite

    AlertView {
        title: sheet.alertTitle
        text: sheet.alertText
        leftButton: AlertViewButton {
            text: qsTr("Maybe Later")
            backgroundColor: Colors.Tardis
            foregroundColor: Colors.Snow
            verticalPadding: Device.isLargeScreen ? 17 : 15
            action: function () { sheet.close() }
        }
        rightButton: AlertViewButton {
            text: qsTr("Go To Settings")
            backgroundColor: Colors.Mushroom
            foregroundColor: Colors.Snow
            verticalPadding: Device.isLargeScreen ? 17 : 15
            action: function () {
                Device.openAppSettings()
                sheet.close()
            }
        }
    }
}
