import Outland.Theme

// A button that stands on the map, large enough for a thumb.
Button {
    implicitWidth: Theme.hudButtonSize
    implicitHeight: Theme.hudButtonSize
    iconSize: 36
}
