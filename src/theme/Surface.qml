pragma ComponentBehavior: Bound
import QtQuick

// The charcoal sheet of everything that floats above the map, with its soft shadow.
Rectangle {
    id: surface

    color: Theme.panel
    radius: Theme.panelRadius
    border.color: Theme.hairline

    Repeater {
        model: [2, 4, 7, 11]

        // Only the rims are drawn: filling four more sheets would cost a software renderer dearly.
        Rectangle {
            required property int modelData

            z: -1
            anchors.fill: surface
            anchors.margins: -modelData
            radius: surface.radius + modelData
            color: "transparent"
            border.width: modelData
            border.color: "#12000000"
        }
    }
}
