import QtQuick
import Outland.Panels

// Lets the hint bubble point at the parent control for as long as that is visible.
Item {
    id: marker

    required property HintBubble bubble
    // One of HintBubble.Anchor.
    required property int anchor

    function report() {
        if (visible)
            bubble.placeAnchor(anchor, mapToItem(null, 0, 0, width, height));
        else
            bubble.removeAnchor(anchor);
    }

    anchors.fill: parent
    onVisibleChanged: report()
    Component.onCompleted: report()
    Component.onDestruction: bubble.removeAnchor(anchor)

    // No signal tells an item that one of its ancestors has moved.
    Connections {
        target: marker.Window.window
        enabled: marker.visible

        function onAfterAnimating() { marker.report(); }
    }
}
