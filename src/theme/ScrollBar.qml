import QtQuick
import QtQuick.Templates as T

// Stays in sight for as long as there is more to see.
T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    padding: 3
    minimumSize: 0.08
    visible: size < 0.999
    hoverEnabled: true

    contentItem: Rectangle {
        radius: 3
        color: bar.pressed || bar.hovered ? Theme.accent : Qt.alpha(Theme.textMuted, 0.45)
    }
}
