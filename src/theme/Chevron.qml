import QtQuick

// A small arrowhead that points down until it is rotated.
Item {
    id: chevron

    property color color: Theme.textMuted

    width: 14
    height: 14

    Rectangle { x: -0.5; y: 6; width: 9.5; height: 2.4; radius: 1.2; rotation: 45; color: chevron.color }
    Rectangle { x: 5; y: 6; width: 9.5; height: 2.4; radius: 1.2; rotation: -45; color: chevron.color }
}
