import QtQuick
import Outland.Panels
import Outland.Theme

Button {
    required property ImportButton importButton

    objectName: "btnLoadMapData"
    visible: importButton.shown
    text: "Choose a GIS text file"
    iconName: "iconNextButton"
    iconSize: 56
    padding: 20
    display: Button.TextUnderIcon
    onClicked: importButton.press()
}
