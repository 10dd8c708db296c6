import QtQuick

// Fills its parent with an area of at least 1200 x 560 units, shrunk on phones and enlarged on big screens.
Item {
    id: stage

    readonly property real shrinkToFit: Math.min(parent.width / 1200, parent.height / 560)
    readonly property real growToFill: Math.min(parent.width / 1440, parent.height / 810)

    scale: Math.max(0.1, Math.min(shrinkToFit, Math.max(1, growToFill)))
    transformOrigin: Item.TopLeft
    width: parent.width / scale
    height: parent.height / scale

    Binding {
        target: Theme
        property: "scale"
        value: stage.scale
    }
}
