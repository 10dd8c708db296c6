import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: slider

    implicitWidth: horizontal ? 220 : Theme.touchSize
    implicitHeight: horizontal ? Theme.touchSize - 6 : 220
    snapMode: T.Slider.SnapAlways
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Item {
        Well {
            id: track

            anchors.centerIn: parent
            width: slider.horizontal ? slider.availableWidth : 8
            height: slider.horizontal ? 8 : slider.availableHeight
            radius: 4

            Rectangle {
                anchors.bottom: track.bottom
                width: slider.horizontal ? 13 + slider.position * (track.width - 26) : track.width
                height: slider.horizontal ? track.height : 13 + slider.position * (track.height - 26)
                radius: 4
                color: Theme.accent
            }
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + (slider.availableWidth - width) * (slider.horizontal ? slider.visualPosition : 0.5)
        y: slider.topPadding + (slider.availableHeight - height) * (slider.horizontal ? 0.5 : slider.visualPosition)
        width: 26
        height: 26
        radius: 13
        color: slider.pressed ? Theme.accentLight : Theme.text
        border.width: 3
        border.color: slider.hovered || slider.visualFocus ? Theme.accentLight : Theme.accent
    }
}
