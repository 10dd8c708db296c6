import QtQuick
import Outland.Theme

// A square as wide as the item is high.
Item {
    id: card

    required property string mapName
    required property string sizeText
    required property string detail
    required property var picture
    required property bool deletable

    signal played
    signal trashed

    objectName: "card " + mapName

    Picture {
        id: face

        width: card.height
        height: card.height
        image: card.picture
        radius: Theme.panelRadius

        // The item cuts off the lower corners of its rounded ground.
        Item {
            width: face.width
            height: info.height + 2 * Theme.gap
            clip: true

            Rectangle {
                width: parent.width
                height: parent.height + radius
                radius: face.radius
                color: "#99000000"
            }

            Column {
                id: info

                x: Theme.margin
                y: Theme.gap
                width: face.width - 2 * Theme.margin
                spacing: 5

                Heading {
                    width: info.width
                    text: card.mapName
                    elide: Text.ElideRight
                }

                Label {
                    text: card.sizeText
                    font.pixelSize: 15
                    opacity: 0.8
                }

                Label {
                    width: info.width
                    visible: text !== ""
                    text: card.detail
                    color: Theme.accentLight
                    font.pixelSize: 15
                    elide: Text.ElideRight
                }
            }
        }

        Rectangle {
            anchors.fill: face
            radius: face.radius
            color: "transparent"
            border.width: play.hovered || play.visualFocus ? 2 : 1
            border.color: play.hovered || play.visualFocus ? Theme.accent : Theme.hairline
        }

        Button {
            id: play

            objectName: "play"
            anchors.centerIn: face
            iconName: "iconPlayButton"
            iconSize: face.height / 5
            background: null
            scale: down ? 0.95 : hovered ? 1.1 : 1
            onClicked: card.played()

            Behavior on scale { NumberAnimation { duration: Theme.quickMilliseconds } }
        }

        Button {
            objectName: "delete"
            anchors { left: face.left; bottom: face.bottom; margins: Theme.gap }
            visible: card.deletable
            iconName: "iconTrash"
            onClicked: card.trashed()
        }
    }
}
