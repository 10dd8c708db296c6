import QtQuick
import QtQuick.Layouts
import Outland.Lobby
import Outland.Theme

Rectangle {
    id: view

    required property NewsItem item

    height: column.height + 32
    radius: Theme.radius
    color: Theme.card

    ColumnLayout {
        id: column

        x: 16
        y: 14
        width: view.width - 32
        spacing: 8

        Heading {
            Layout.fillWidth: true
            text: view.item.title
            color: Theme.accentLight
            font.pixelSize: 18
            wrapMode: Text.Wrap
        }

        Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: column.width * Math.min(heightPerWidth, 4)
            visible: heightPerWidth > 0
            image: view.item.picture
            radius: Theme.radius / 2
        }

        Label {
            Layout.fillWidth: true
            text: view.item.message
            font.pixelSize: 15
            lineHeight: 1.12
            wrapMode: Text.Wrap
        }

        Button {
            Layout.maximumWidth: column.width
            visible: text !== ""
            text: view.item.link
            onClicked: view.item.openLink()
        }
    }
}
