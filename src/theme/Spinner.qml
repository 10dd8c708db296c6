pragma ComponentBehavior: Bound
import QtQuick

// A ring of sparks that turns while work goes on.
Item {
    id: spinner

    implicitWidth: 26
    implicitHeight: 26

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: spinner.width / 2 + 10 * Math.cos(index * Math.PI / 4) - width / 2
            y: spinner.height / 2 + 10 * Math.sin(index * Math.PI / 4) - width / 2
            width: 3 + index / 3
            height: width
            radius: width / 2
            color: Theme.accent
            opacity: (index + 1) / 8
        }
    }

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
