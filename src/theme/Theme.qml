pragma Singleton
import QtQuick

// The colours and measures of the game's look: charcoal lit by embers.
QtObject {
    // Screen pixels for each unit of the interface; the Stage sets it.
    property real scale: 1

    readonly property color scrim: "#a60a0807"
    readonly property color panel: "#fa1c1917"
    readonly property color well: "#12100e"
    readonly property color card: "#2a2522"
    readonly property color control: "#3b3430"
    readonly property color outline: "#4d443e"
    readonly property color hairline: "#1fffe9d6"

    readonly property color accent: "#f5822a"
    readonly property color accentLight: "#ffb25e"
    readonly property color danger: "#c9402f"
    readonly property color good: "#8cc063"

    readonly property color text: "#f6eee4"
    readonly property color textMuted: "#b5a89b"
    readonly property color textError: "#ff9583"
    readonly property color textOnAccent: "#241204"

    readonly property int fontSmall: 13
    readonly property int fontBody: 16
    readonly property int fontHeading: 20

    readonly property int touchSize: 46
    readonly property int hudButtonSize: 58
    readonly property int radius: 8
    readonly property int panelRadius: 12
    readonly property int gap: 10
    readonly property int margin: 20
    readonly property real disabledOpacity: 0.4
    readonly property int quickMilliseconds: 110
}
