import Outland.Theme

// A button that stands on the map, large enough for a thumb.
Button {
    implicitWidth: 58
    implicitHeight: 58
    iconSize: 36
}
