import QtQuick

// Small print, such as the name above a control.
Label {
    color: Theme.textMuted
    font.pixelSize: Theme.fontSmall
    font.weight: Font.DemiBold
}
