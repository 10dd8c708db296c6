import QtQuick

// Centres its first child in its parent, and shrinks it where it would not fit.
Item {
    id: centered

    default property alias content: holder.data
    // How far below the middle the child would like to be.
    property real offset: 0
    readonly property Item child: holder.children[0] ?? null

    anchors.fill: parent

    Item {
        id: holder

        readonly property real slack: Math.max(0, (centered.height - height * scale) / 2 - Theme.gap)

        width: centered.child?.width ?? 0
        height: centered.child?.height ?? 0
        x: Math.round((centered.width - width) / 2)
        y: Math.round((centered.height - height) / 2 + Math.max(-slack, Math.min(slack, centered.offset)))
        scale: Math.max(0.1, Math.min(1, centered.width / (width + Theme.margin), centered.height / (height + Theme.margin)))
    }
}
