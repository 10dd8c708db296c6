import QtQuick
import QtQuick.Layouts

// A modal message with one button. A long message scrolls.
Modal {
    id: alert

    property alias title: panel.title
    property alias message: body.text
    property alias buttonText: button.text

    signal accepted

    onVisibleChanged: if (visible) button.forceActiveFocus()

    Panel {
        id: panel

        width: Math.max(460, Math.min(implicitHeaderWidth, 900))

        ColumnLayout {
            width: parent.width
            spacing: Theme.margin

            ScrollArea {
                id: scroller

                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 300)

                Label {
                    id: body

                    // A long message reads more easily with 5 px between its lines.
                    readonly property int lineSpacing: 5

                    width: scroller.availableWidth
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(metrics.height) + lineSpacing

                    FontMetrics {
                        id: metrics

                        font: body.font
                    }
                }
            }

            Button {
                id: button

                Layout.alignment: Qt.AlignHCenter
                Layout.minimumWidth: 140
                highlighted: true
                onClicked: alert.accepted()
            }
        }
    }
}
