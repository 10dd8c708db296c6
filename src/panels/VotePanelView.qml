import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

Centered {
    id: view

    required property VotePanel panel

    visible: panel.shown

    Panel {
        width: Math.min(Math.max(implicitWidth, 380), 640)
        title: view.panel.title

        ColumnLayout {
            width: parent.width
            spacing: 5

            Label {
                Layout.fillWidth: true
                text: view.panel.question
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 6
            }

            RowLayout {
                Layout.margins: 10
                spacing: 20

                Button {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 130
                    text: "Yes"
                    onClicked: view.panel.answer(true)
                }

                Button {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 130
                    text: "No"
                    onClicked: view.panel.answer(false)
                }
            }
        }
    }
}
