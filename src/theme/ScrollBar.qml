import QtQuick
import QtQuick.Templates as T

// Stays in sight for as long as there is more to see, or, where it is not kept in sight, while the content moves or
// the bar is touched.
T.ScrollBar {
    id: bar

    property bool keptInSight: true

    implicitWidth: 12
    implicitHeight: 12
    padding: 3
    minimumSize: 0.08
    visible: size < 0.999
    opacity: keptInSight || active || hovered ? 1 : 0
    hoverEnabled: true

    Behavior on opacity { NumberAnimation { duration: 200 } }

    contentItem: Rectangle {
        radius: 3
        color: bar.pressed || bar.hovered ? Theme.accent : Qt.alpha(Theme.textMuted, 0.45)
    }
}
