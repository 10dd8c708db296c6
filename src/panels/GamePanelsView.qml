import QtQuick
import Outland.Panels
import Outland.Theme

// The controls of a running game, from the back to the front.
Item {
    id: view

    required property GamePanels panels
    required property HintBubble hintBubble

    HudView {
        id: hudView

        anchors.fill: parent
        hud: view.panels.hud
        hintBubble: view.hintBubble
    }

    PanelChatView {
        anchors.fill: parent
        chat: view.panels.chat
    }

    Rectangle {
        objectName: "elevationContainer"
        x: Theme.gap
        y: Math.round(view.height / 4)
        width: readout.width + 2 * Theme.gap
        height: readout.height + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.scrim
        visible: view.panels.panelMapEditor.showsReadout && readout.text !== ""

        Label {
            id: readout

            anchors.centerIn: parent
            text: view.panels.panelMapEditor.readout
        }
    }

    PanelUnitMenuView {
        x: Theme.gap
        // On a short screen the middle would be on the buttons.
        y: Math.round(Math.min((view.height - height * scale) / 2, hudView.buttonsTop - Theme.gap - height * scale))
        panel: view.panels.panelUnitMenu
    }

    // Below the count of burning trees.
    readonly property int belowBurningCount: 44

    Item {
        y: view.belowBurningCount
        width: view.width

        PanelMapEditorView {
            id: editorPanel

            x: Math.round((view.width - width) / 2)
            editor: view.panels.panelMapEditor
        }

        PanelDrawToolView {
            x: Math.round((view.width - width) / 2)
            y: editorPanel.visible ? editorPanel.height + Theme.gap : 0
            panel: view.panels.panelDrawTool
        }
    }

    WindArrowView {
        anchors.fill: parent
        arrow: view.panels.windArrow
    }

    PanelAddUnitsView {
        panel: view.panels.panelAddUnits
        spaceTop: view.belowBurningCount
        spaceBottom: hudView.bottomRowTop - Theme.gap
    }

    PanelMainMenuView {
        panel: view.panels.panelMainMenu
        hintBubble: view.hintBubble
        commander: view.panels.hud.commander
        onMapEditorWanted: view.panels.openMapEditor()
        onLineToolWanted: view.panels.openLineTool()
    }

    KickPanelView { panel: view.panels.kickPanel }

    VotePanelView {
        objectName: "resetVotePanel"
        panel: view.panels.resetVotePanel
    }

    VotePanelView {
        objectName: "kickVotePanel"
        panel: view.panels.kickVotePanel
    }
}
