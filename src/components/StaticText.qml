import QtQuick

// A text the app shows verbatim: never read as markup, and exposed to screen
// readers as static text under its own words.
Text {
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
