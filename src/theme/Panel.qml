import QtQuick
import QtQuick.Templates as T

// A sheet with an optional title. It takes the size of its one child, and keeps touches from what lies beneath.
T.Page {
    id: panel

    implicitWidth: Math.ceil(Math.max(contentWidth + leftPadding + rightPadding, title ? implicitHeaderWidth : 0))
    implicitHeight: Math.ceil(contentHeight + topPadding + bottomPadding + (title ? implicitHeaderHeight : 0))
    padding: Theme.margin
    wheelEnabled: true
    background: Surface {}

    header: Item {
        visible: panel.title !== ""
        implicitWidth: heading.implicitWidth + 2 * Theme.margin
        implicitHeight: 52

        Heading {
            id: heading

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.margin
            width: parent.width - Theme.margin - Theme.gap
            text: panel.title
            elide: Text.ElideRight
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 1; rightMargin: 1 }
            height: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: Theme.accent }
                GradientStop { position: 0.45; color: Qt.alpha(Theme.danger, 0.55) }
                GradientStop { position: 1; color: Qt.alpha(Theme.danger, 0.05) }
            }
        }
    }
}
