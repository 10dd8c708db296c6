import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: field

    implicitWidth: 220
    implicitHeight: Theme.touchSize
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.fontBody
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    selectByMouse: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    // An item keeps the keyboard when it is hidden, and Return would go on submitting its form.
    onVisibleChanged: if (!visible) focus = false
    background: Well { lit: field.activeFocus }

    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.length === 0 && !field.preeditText
        text: field.placeholderText
        color: Qt.alpha(Theme.textMuted, 0.75)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
