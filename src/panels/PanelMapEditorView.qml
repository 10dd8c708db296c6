import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

// The editor's panel, or the bar of the tool in use.
Panel {
    id: view

    required property PanelMapEditor editor
    readonly property bool tools: editor.page === PanelMapEditor.Tools
    readonly property bool brush: editor.page === PanelMapEditor.BrushBar
    readonly property bool fill: editor.page === PanelMapEditor.FillBar
    readonly property bool elevation: editor.page === PanelMapEditor.ElevationBar
    readonly property bool saving: editor.page === PanelMapEditor.SaveBar

    objectName: "panelMapEditor"
    visible: editor.page !== PanelMapEditor.Nothing
    title: tools ? "Map Editor" : ""
    padding: tools ? 14 : Theme.gap
    onSavingChanged: if (saving) saveInput.forceActiveFocus()

    RowLayout {
        spacing: Theme.gap

        HudButton {
            objectName: "closeButton"
            visible: view.tools
            iconName: "iconClose"
            onClicked: view.editor.hide()
        }

        HudButton {
            objectName: "menuShowButton"
            visible: !view.tools
            iconName: "iconStopTool"
            onClicked: view.editor.show()
        }

        HudButton {
            objectName: "drawSwitch"
            visible: view.tools
            iconName: "iconBrushTool"
            onClicked: view.editor.open(PanelMapEditor.BrushBar)
        }

        HudButton {
            objectName: "paintButton"
            visible: view.tools
            iconName: "iconPaintTool"
            onClicked: view.editor.open(PanelMapEditor.FillBar)
        }

        HudButton {
            objectName: "elevationButton"
            visible: view.tools
            iconName: "iconElevationTool"
            onClicked: view.editor.open(PanelMapEditor.ElevationBar)
        }

        Picker {
            objectName: "terrainPickerList"
            visible: view.brush || view.fill
            prompt: "Select a terrain"
            model: view.editor.terrainNames
            currentIndex: view.editor.terrainIndex
            onActivated: index => view.editor.terrainIndex = index
        }

        Label {
            visible: view.elevation
            text: "Elevation(-50,50):"
        }

        Stepper {
            objectName: "layerCounter"
            visible: view.elevation
            from: -50
            to: 50
            value: view.editor.elevationStep
            onValueModified: view.editor.elevationStep = value
        }

        Label {
            visible: view.brush || view.elevation
            text: "Brush Size(1,20):"
        }

        Stepper {
            objectName: "brushCounter"
            visible: view.brush || view.elevation
            from: 1
            to: 20
            value: view.editor.brushSize
            onValueModified: view.editor.brushSize = value
        }

        HudButton {
            objectName: "spraySwitch"
            visible: view.brush
            iconName: "iconSpray"
            highlighted: view.editor.spray
            onClicked: view.editor.spray = !view.editor.spray
        }

        HudButton {
            objectName: "flattenToggle"
            visible: view.elevation
            iconName: "iconFlatTool"
            highlighted: view.editor.flatten
            onClicked: view.editor.flatten = !view.editor.flatten
        }

        HudButton {
            objectName: "refreshToggle"
            visible: view.elevation
            iconName: "iconSweep"
            highlighted: view.editor.sweep
            onClicked: view.editor.sweep = !view.editor.sweep
        }

        TextField {
            id: saveInput

            visible: view.saving
            placeholderText: "Enter Map Name"
            text: view.editor.mapName
            onTextEdited: view.editor.mapName = text
            onAccepted: view.editor.save()
        }

        CheckBox {
            visible: view.saving
            text: "Public Map"
            checked: view.editor.publicMap
            onToggled: view.editor.publicMap = checked
        }

        HudButton {
            objectName: "saveButton"
            Layout.preferredWidth: text ? 150 : implicitWidth
            visible: view.tools || view.saving
            enabled: view.editor.canSave
            iconName: "iconSave"
            text: view.editor.saveLabel
            onClicked: view.saving ? view.editor.save() : view.editor.open(PanelMapEditor.SaveBar)
        }
    }
}
