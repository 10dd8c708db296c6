import QtQuick
import QtQuick.Templates as T

// What check box, radio button and switch share: an indicator with a text beside it.
T.AbstractButton {
    id: choice

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding
    implicitHeight: Theme.touchSize
    leftPadding: implicitIndicatorWidth + (text ? Theme.gap : 0)
    checkable: true
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Label {
        text: choice.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
