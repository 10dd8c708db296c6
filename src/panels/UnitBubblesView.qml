pragma ComponentBehavior: Bound

import QtQuick
import Outland.Panels
import Outland.Theme

// Fills the stage.
Item {
    id: view

    required property UnitBubbles bubbles

    readonly property var all: bubbles.bubbles
    readonly property real hudBand: Theme.hudButtonSize + 2 * Theme.gap

    Repeater {
        model: view.bubbles.count

        Callout {
            id: callout

            required property int index
            readonly property var bubble: view.all[index] ?? { anchor: Qt.point(0, 0), alpha: 0 }

            objectName: icon.name ? "edgeBubble" : "speechBubble"
            text: bubble.text ?? ""
            target: Qt.rect(bubble.anchor.x / Theme.scale, bubble.anchor.y / Theme.scale, 0, 0)
            edge: icon.name ? Qt.BottomEdge : Qt.TopEdge
            maximumTextWidth: view.width / 4
            minimumSize: icon.name ? Theme.touchSize : 0
            // Clear of the controls along both sides, which stand two abreast at the bottom left.
            leftMargin: view.hudBand + (y + height > view.height - view.hudBand ? Theme.hudButtonSize : 0)
            rightMargin: view.hudBand + Theme.gap
            hasArrow: false
            opacity: bubble.alpha

            Icon {
                id: icon

                anchors.centerIn: parent
                name: callout.bubble.icon ?? ""
                size: 32
                rotation: callout.bubble.rotation ?? 0
            }

            MouseArea {
                anchors.fill: parent
                onPressed: view.bubbles.touch(callout.index)
            }
        }
    }
}
