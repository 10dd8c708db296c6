import QtQuick
import QtQuick.Templates as T

// A row of a List that can be chosen.
T.ItemDelegate {
    id: row

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.touchSize
    horizontalPadding: 14
    hoverEnabled: true

    background: Rectangle {
        radius: Theme.radius - 2
        color: row.highlighted ? Qt.alpha(Theme.accent, 0.22) : row.hovered || row.down ? Theme.control : "transparent"
    }

    contentItem: Label {
        text: row.text
        color: row.highlighted ? Theme.accentLight : Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
