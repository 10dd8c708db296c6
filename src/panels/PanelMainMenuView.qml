import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

Centered {
    id: view

    required property PanelMainMenu panel
    required property HintBubble hintBubble
    required property bool commander

    signal mapEditorWanted
    signal lineToolWanted

    component Card: Panel {
        Layout.fillHeight: true
        padding: 16
        background: Rectangle { color: Theme.card; radius: Theme.radius }
    }

    component Command: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 240
    }

    visible: panel.shown

    Panel {
        objectName: "panelMainMenu"
        title: "Main Menu"

        RowLayout {
            spacing: 16

            Card {
                ColumnLayout {
                    spacing: Theme.gap
                    enabled: view.commander

                    Label {
                        text: "Incident Commander Options:"
                        font.weight: Font.DemiBold
                        color: view.commander ? Theme.accentLight : Theme.textMuted
                    }

                    Command {
                        text: "Map Editor"
                        iconName: "iconMapEditor"
                        onClicked: view.mapEditorWanted()
                    }

                    Command {
                        text: "Night Mode"
                        iconName: "iconNight"
                        highlighted: view.panel.night
                        onClicked: view.panel.night = !view.panel.night
                    }

                    Command {
                        text: "Line Tool"
                        iconName: "iconDrawTool"
                        onClicked: view.lineToolWanted()
                    }

                    Item {
                        Layout.fillWidth: true
                        implicitHeight: gameSpeed.height

                        BoundSlider {
                            id: gameSpeed

                            objectName: "gameSpeedSlider"
                            width: parent.width
                            param: view.panel.gameSpeedSlider
                        }

                        HintTarget {
                            bubble: view.hintBubble
                            anchor: HintBubble.GameSpeed
                        }
                    }
                }
            }

            Card {
                GridLayout {
                    height: parent.height
                    columns: 2
                    columnSpacing: Theme.margin
                    rowSpacing: Theme.gap

                    Command {
                        text: "Keep Playing"
                        highlighted: true
                        onClicked: view.panel.hide()
                    }

                    Command {
                        text: "Game Lobby"
                        onClicked: view.panel.goToLobby()
                    }

                    Switch {
                        Layout.columnSpan: view.panel.hasScreenshotButton ? 1 : 2
                        text: "Multi-Core Processing"
                        checked: view.panel.multiCore
                        onToggled: view.panel.multiCore = checked
                    }

                    Command {
                        visible: view.panel.hasScreenshotButton
                        text: "Screenshot"
                        iconName: "camera"
                        onClicked: view.panel.takeScreenshot()
                    }

                    BoundSlider {
                        Layout.fillHeight: false
                        param: view.panel.soundFXSlider
                    }

                    BoundSlider {
                        Layout.fillHeight: false
                        param: view.panel.soundMusicSlider
                    }

                    CheckBox {
                        enabled: view.panel.hasOverlayOptions
                        text: "Show Elevation Lines"
                        checked: view.panel.showElevationLines
                        onToggled: view.panel.showElevationLines = checked
                    }

                    CheckBox {
                        enabled: view.panel.hasOverlayOptions
                        text: "Show Impassable Terrain"
                        checked: view.panel.showImpassableTerrain
                        onToggled: view.panel.showImpassableTerrain = checked
                    }
                }
            }
        }
    }
}
