import QtQuick

// Text is never read as markup: much of it comes from other players.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.pixelSize: Theme.fontBody
}
