import QtQuick

// The sunken ground of a control that takes input.
Rectangle {
    property bool lit: false

    color: Theme.well
    radius: Theme.radius
    border.color: lit ? Theme.accent : Theme.outline

    Behavior on border.color { ColorAnimation { duration: Theme.quickMilliseconds } }
}
