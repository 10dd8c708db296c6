pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

Panel {
    id: view

    required property PanelUnitMenu panel

    objectName: "panelUnitMenu"
    visible: panel.shown
    scale: 0.8
    transformOrigin: Item.TopLeft
    title: panel.title
    contentWidth: Math.max(...Array.from(rows.children, child => child.implicitWidth))

    // Not a layout: one that is resized just after a repeater has replaced its items reads the deleted ones.
    Column {
        id: rows

        width: parent.width
        spacing: Theme.gap

        Repeater {
            model: view.panel.commands

            ColumnLayout {
                id: row

                required property commandRow modelData
                required property int index

                width: rows.width
                enabled: modelData.isEnabled

                // Modes are switched in haste, so their radios are the largest things in the panel.
                Item {
                    Layout.fillWidth: true
                    implicitWidth: radio.implicitWidth * radio.scale
                    implicitHeight: radio.implicitHeight
                    visible: row.modelData.isRadio

                    RadioButton {
                        id: radio

                        width: parent.width / scale
                        height: parent.height / scale
                        scale: 1.5
                        transformOrigin: Item.TopLeft
                        text: row.modelData.label
                        checked: row.modelData.isSelected
                        onClicked: view.panel.trigger(row.index)
                    }
                }

                Button {
                    Layout.fillWidth: true
                    visible: !row.modelData.isRadio
                    text: row.modelData.label
                    iconName: row.modelData.icon
                    highlighted: row.modelData.isSelected
                    onClicked: view.panel.trigger(row.index)
                }
            }
        }
    }
}
