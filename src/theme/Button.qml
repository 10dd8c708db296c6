import QtQuick
import QtQuick.Templates as T

// A button with a text, an atlas icon or both. `highlighted` marks the main action, `flat` makes it quiet, and
// `checkable` makes it a toggle. `display: Button.TextUnderIcon` stacks icon and text.
T.Button {
    id: button

    property string iconName
    property real iconSize: 28
    property bool destructive: false
    readonly property bool lit: highlighted || checked

    implicitWidth: Math.max(Theme.touchSize, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    padding: 8
    horizontalPadding: text ? 18 : padding
    spacing: 8
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    onVisibleChanged: if (!visible) focus = false
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: ButtonFace {
        button: button
        tint: button.destructive ? Theme.danger : button.lit ? Theme.accent : Theme.control
        opacity: !button.flat || button.lit ? 1 : button.hovered || button.down || button.visualFocus ? 0.6 : 0
    }

    contentItem: Item {
        id: content

        // The icon's share of a row, taken from the natural sizes so that a squeezed text cannot feed back into them.
        readonly property real iconShare: parts.columns === 2 ? icon.width + button.spacing : 0

        implicitWidth: parts.columns === 2 ? iconShare + label.implicitWidth
                                           : Math.max(icon.visible ? icon.width : 0, label.visible ? label.implicitWidth : 0)
        implicitHeight: parts.implicitHeight

        Grid {
            id: parts

            anchors.centerIn: parent
            anchors.verticalCenterOffset: button.down ? 1 : 0
            columns: button.iconName && button.text && button.display !== T.AbstractButton.TextUnderIcon ? 2 : 1
            spacing: button.spacing
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Icon {
                id: icon

                visible: name !== ""
                name: button.iconName
                size: button.iconSize
            }

            // A button narrower than its text, as on a small screen, ends the text with an ellipsis.
            Label {
                id: label

                width: Math.max(0, Math.min(implicitWidth, button.availableWidth - content.iconShare))
                visible: text !== ""
                text: button.text
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                font.weight: button.lit ? Font.Bold : Font.DemiBold
                color: button.lit ? Theme.textOnAccent : button.flat ? Theme.accentLight : Theme.text
            }
        }
    }
}
