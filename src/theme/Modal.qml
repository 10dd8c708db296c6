import QtQuick
import QtQuick.Templates as T

// Dims and blocks everything beneath, and centres its one child.
T.Pane {
    default property alias content: centered.content

    anchors.fill: parent
    wheelEnabled: true
    hoverEnabled: true
    background: Rectangle { color: Theme.scrim }
    contentItem: Item {
        Centered { id: centered }
    }
}
