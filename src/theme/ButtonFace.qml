import QtQuick
import QtQuick.Templates as T

// The raised ground of a button, which answers to the pointer and shows the keyboard's focus.
Rectangle {
    id: face

    required property T.AbstractButton button
    property color tint: Theme.control
    property bool ringed: false
    readonly property color shade: button.down ? Qt.darker(tint, 1.25) : button.hovered ? Qt.lighter(tint, 1.16) : tint

    radius: Theme.radius
    border.width: ringed ? 3 : button.visualFocus ? 2 : 1
    border.color: button.visualFocus ? Theme.text : ringed ? Theme.accentLight : Qt.lighter(shade, 1.3)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(face.shade, 1.1) }
        GradientStop { position: 1; color: Qt.darker(face.shade, 1.14) }
    }
}
