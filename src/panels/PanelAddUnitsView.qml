pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

Centered {
    id: view

    required property PanelAddUnits panel

    visible: panel.shown

    Panel {
        objectName: "panelAddUnits"
        // Clear of the buttons at the bottom.
        height: Math.min(implicitHeight, view.height - 150)
        title: view.panel.title
        verticalPadding: Theme.gap
        rightPadding: Theme.gap

        ScrollArea {
            id: scroller

            anchors.fill: parent

            ColumnLayout {
                width: scroller.availableWidth
                spacing: 6

                Repeater {
                    model: view.panel.offers

                    ColumnLayout {
                        id: row

                        required property unitOffer modelData

                        Heading {
                            Layout.topMargin: Theme.gap
                            visible: text !== ""
                            text: row.modelData.heading
                            color: Theme.accentLight
                        }

                        RowLayout {
                            spacing: 16

                            Button {
                                objectName: row.modelData.icon
                                Layout.preferredWidth: 128
                                verticalPadding: 4
                                iconName: row.modelData.icon
                                iconSize: 56
                                text: row.modelData.price
                                onClicked: view.panel.addByCode(row.modelData.type)
                            }

                            Label {
                                Layout.preferredWidth: view.width / 2
                                text: row.modelData.description
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
    }
}
