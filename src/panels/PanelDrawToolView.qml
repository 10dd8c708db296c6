pragma ComponentBehavior: Bound

import QtQuick
import Outland.Panels
import Outland.Theme

Panel {
    id: view

    required property PanelDrawTool panel

    objectName: "panelDrawTool"
    visible: panel.shown
    title: "Draw Tool"
    padding: 14

    Row {
        spacing: Theme.gap

        HudButton {
            objectName: "closeButton"
            iconName: "iconClose"
            onClicked: view.panel.hide()
        }

        Repeater {
            model: view.panel.icons

            HudButton {
                required property string modelData
                required property int index

                objectName: modelData
                iconName: modelData
                highlighted: view.panel.colour === index
                onClicked: view.panel.toggle(index)
            }
        }
    }
}
