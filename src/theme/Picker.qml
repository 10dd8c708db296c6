pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// Chooses one of a list of texts; shows its prompt while `currentIndex` is -1.
T.ComboBox {
    id: picker

    property string prompt

    implicitWidth: 180
    implicitHeight: Theme.touchSize
    leftPadding: 14
    rightPadding: 34
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    background: Well { lit: picker.hovered || picker.down || picker.visualFocus }
    onVisibleChanged: if (!visible) focus = false

    contentItem: Label {
        text: picker.currentIndex < 0 ? picker.prompt : picker.displayText
        color: picker.currentIndex < 0 ? Theme.textMuted : Theme.text
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Chevron {
        x: picker.width - width - 14
        y: (picker.height - height) / 2
        color: Theme.accent
    }

    delegate: ListItem {
        required property int index

        width: picker.width - 12
        text: picker.textAt(index)
        highlighted: picker.highlightedIndex === index
    }

    // Popups live outside the Stage, so this one scales itself.
    popup: T.Popup {
        y: picker.height + 4
        width: picker.width
        height: Math.min(implicitContentHeight, 6.5 * Theme.touchSize) + 12
        scale: Theme.scale
        transformOrigin: T.Popup.TopLeft
        // The touch that closes the list must not also land on the map, where it might fill all of it.
        modal: true
        dim: false
        padding: 6
        margins: 4
        background: Surface { color: Theme.card; radius: Theme.radius }

        contentItem: List {
            implicitHeight: contentHeight
            model: picker.delegateModel
            currentIndex: picker.highlightedIndex
            highlightMoveDuration: 0
        }
    }
}
