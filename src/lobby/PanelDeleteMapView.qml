import QtQuick
import QtQuick.Layouts
import Outland.Lobby
import Outland.Theme

Modal {
    id: view

    required property PanelDeleteMap panel

    visible: panel.shown

    Panel {
        title: view.panel.title

        RowLayout {
            width: parent.width
            spacing: Theme.margin

            Button {
                Layout.fillWidth: true
                Layout.preferredWidth: 140
                text: "DELETE"
                destructive: true
                enabled: view.panel.armed
                onPressed: view.panel.confirm()
            }

            Button {
                Layout.fillWidth: true
                Layout.preferredWidth: 140
                text: "Cancel"
                onPressed: view.panel.hide()
            }
        }
    }
}
