import QtQuick

Label {
    font.pixelSize: Theme.fontHeading
    font.weight: Font.Bold
}
