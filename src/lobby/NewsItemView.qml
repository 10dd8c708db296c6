import QtQuick
import QtQuick.Layouts
import Outland.Lobby
import Outland.Theme

Rectangle {
    id: view

    required property NewsItem item

    // The box is roomier above and below its lines than beside them.
    readonly property int sideMargin: 10
    readonly property int endMargin: 20

    height: column.height + 2 * endMargin
    radius: Theme.radius
    color: Qt.rgba(0.5, 0.5, 0.5, 0.5)

    ColumnLayout {
        id: column

        x: view.sideMargin
        y: view.endMargin
        width: view.width - 2 * view.sideMargin
        spacing: 15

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
            id: message

            // A long entry reads more easily with 5 px between its lines.
            readonly property int lineSpacing: 5

            Layout.fillWidth: true
            text: view.item.message
            font.pixelSize: 15
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(metrics.height) + lineSpacing
            wrapMode: Text.Wrap

            FontMetrics {
                id: metrics

                font: message.font
            }
        }

        Button {
            Layout.maximumWidth: column.width
            visible: text !== ""
            text: view.item.link
            onClicked: view.item.openLink()
        }
    }
}
