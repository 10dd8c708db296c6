import QtQuick

// A bubble that points at a rectangle of its parent and stays inside that parent. Touches pass through it.
Item {
    id: callout

    property alias text: label.text
    property rect target
    // The side of the target to stand on, as a Qt.Edge; 0 picks one with room.
    property int edge: 0
    property real maximumTextWidth: parent.width / 4
    property real minimumSize: 0
    property bool hasArrow: true
    // How near it may come to its parent's sides.
    property real leftMargin: 4
    property real rightMargin: 4

    readonly property int reach: 14
    readonly property int side: edge || (target.y > height + reach ? Qt.TopEdge : Qt.BottomEdge)
    readonly property bool beside: side === Qt.LeftEdge || side === Qt.RightEdge
    readonly property point aim: Qt.point(target.x + target.width / 2, target.y + target.height / 2)

    function clamp(value: real, low: real, high: real): real {
        return Math.max(low, Math.min(high, value));
    }

    width: Math.max(minimumSize, Math.ceil(label.contentWidth) + 32)
    height: Math.max(minimumSize, Math.ceil(label.height) + 22)
    x: Math.round(clamp(side === Qt.LeftEdge ? target.x - width - reach
                      : side === Qt.RightEdge ? target.x + target.width + reach
                      : aim.x - width / 2, leftMargin, parent.width - width - rightMargin))
    y: Math.round(clamp(side === Qt.TopEdge ? target.y - height - reach
                      : side === Qt.BottomEdge ? target.y + target.height + reach
                      : aim.y - height / 2, 4, parent.height - height - 4))

    Surface {
        anchors.fill: parent
        color: Theme.text
        radius: Theme.radius
    }

    Rectangle {
        x: (!callout.beside ? callout.clamp(callout.aim.x - callout.x, 18, callout.width - 18)
            : callout.side === Qt.LeftEdge ? callout.width - 1 : 1) - width / 2
        y: (callout.beside ? callout.clamp(callout.aim.y - callout.y, 18, callout.height - 18)
            : callout.side === Qt.TopEdge ? callout.height - 1 : 1) - height / 2
        width: 15
        height: 15
        radius: 2
        rotation: 45
        visible: callout.hasArrow
        color: Theme.text
    }

    Label {
        id: label

        anchors.centerIn: parent
        width: callout.maximumTextWidth
        color: Theme.textOnAccent
        font.pixelSize: Theme.fontBody - 1
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
