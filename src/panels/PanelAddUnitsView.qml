pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

Item {
    id: view

    required property PanelAddUnits panel
    // The count of burning trees above and the lowest row of buttons and the chat's input below stand in the middle
    // of the screen, so the menu takes the height between them rather than all but 50 px of the screen, which
    // would cover them. It is centred there, and shrinks where the screen is too narrow.
    property real spaceTop: 0
    property real spaceBottom: height

    anchors.fill: parent
    visible: panel.shown

    Panel {
        objectName: "panelAddUnits"
        transformOrigin: Item.TopLeft
        height: Math.min(implicitHeight, view.spaceBottom - view.spaceTop)
        scale: Math.min(1, (view.width - 2 * Theme.gap) / width)
        x: Math.round((view.width - width * scale) / 2)
        y: Math.round((view.spaceTop + view.spaceBottom - height * scale) / 2)
        title: view.panel.title
        verticalPadding: Theme.gap
        rightPadding: Theme.gap

        ScrollArea {
            id: scroller

            anchors.fill: parent
            keepsBarInSight: view.panel.revealsScrollBars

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
