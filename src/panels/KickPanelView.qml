pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

Centered {
    id: view

    required property KickPanel panel

    visible: panel.shown

    Panel {
        objectName: "kickPanel"
        width: view.width / 2 + 2 * Theme.margin
        title: "Kick Vote Panel"

        ColumnLayout {
            width: parent.width
            spacing: 16

            Label {
                Layout.fillWidth: true
                text: "Players now have the capability to request a vote to remove a player from the game for "
                    + "misconduct. Select the player from the list below and click 'Kick Vote' button. If voted out, "
                    + "they will no longer be able to return to this game room."
                wrapMode: Text.Wrap
            }

            Well {
                Layout.fillWidth: true
                Layout.preferredHeight: view.height / 4

                List {
                    id: playerList

                    anchors { fill: parent; margins: 6 }
                    model: view.panel.playerList

                    delegate: ListItem {
                        required property string modelData
                        required property int index

                        width: playerList.width
                        text: modelData
                        highlighted: index === view.panel.selected
                        onClicked: view.panel.selected = index
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.margin

                Button {
                    enabled: view.panel.selected >= 0
                    text: "Kick Vote"
                    iconName: "iconKick"
                    destructive: true
                    onClicked: view.panel.onKickClicked()
                }

                Button {
                    text: "Cancel"
                    onClicked: view.panel.hide()
                }
            }
        }
    }
}
