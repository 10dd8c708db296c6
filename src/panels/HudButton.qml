import Outland.Theme

// A button that stands on the map, large enough for a thumb.
Button {
    id: hudButton

    implicitWidth: Theme.hudButtonSize
    implicitHeight: Theme.hudButtonSize
    iconSize: 36

    // The icons are amber, and would be lost on the amber of other lit buttons.
    background: ButtonFace {
        button: hudButton
        tint: hudButton.destructive ? Theme.danger : hudButton.lit ? Qt.darker(Theme.accent, 2.3) : Theme.control
        ringed: hudButton.lit
    }
}
