import QtQuick
import Outland.Theme

// What a list says when it has nothing to list.
Column {
    property alias title: heading.text
    property alias advice: advice.text

    anchors.centerIn: parent
    spacing: Theme.gap

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "iconFire"
        size: 64
    }

    Heading {
        id: heading

        anchors.horizontalCenter: parent.horizontalCenter
    }

    Label {
        id: advice

        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        color: Theme.textMuted
    }
}
