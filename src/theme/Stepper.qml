import QtQuick
import QtQuick.Templates as T

// A whole number between a minus and a plus that repeat while they are held.
T.SpinBox {
    id: stepper

    component Key: Rectangle {
        id: key

        property bool pressed
        property bool hovered
        property bool plus

        implicitWidth: Theme.touchSize - 8
        implicitHeight: Theme.touchSize - 8
        y: 4
        radius: Theme.radius - 3
        color: pressed ? Theme.accent : hovered ? Theme.outline : Theme.control
        opacity: enabled ? 1 : Theme.disabledOpacity

        Rectangle { anchors.centerIn: key; width: 14; height: 2; color: Theme.text }
        Rectangle { anchors.centerIn: key; width: 2; height: 14; color: Theme.text; visible: key.plus }
    }

    implicitWidth: 148
    implicitHeight: Theme.touchSize
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    background: Well { lit: stepper.activeFocus }

    contentItem: Label {
        text: stepper.value
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    down.indicator: Key {
        objectName: "less"
        x: 4
        pressed: stepper.down.pressed
        hovered: stepper.down.hovered
    }

    up.indicator: Key {
        objectName: "more"
        x: stepper.width - width - 4
        plus: true
        pressed: stepper.up.pressed
        hovered: stepper.up.hovered
    }
}
