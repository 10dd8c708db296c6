import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

Item {
    id: view

    required property NoticeBoard notices

    // A shade lighter than the panels that it may come to lie on.
    component Notice: Panel {
        background: Surface { color: Theme.card; border.color: Theme.outline }
    }

    Callout {
        readonly property rect inWindow: view.notices.hintBubble.target

        objectName: "hintBubble"
        visible: view.notices.hintBubble.shown
        text: view.notices.hintBubble.message
        edge: view.notices.hintBubble.edge
        target: Qt.rect(inWindow.x / Theme.scale, inWindow.y / Theme.scale,
                        inWindow.width / Theme.scale, inWindow.height / Theme.scale)
    }

    Centered {
        visible: view.notices.status !== ""

        Notice {
            objectName: "statusPanel"
            horizontalPadding: 28

            RowLayout {
                spacing: 16

                Spinner {}

                Heading {
                    Layout.maximumWidth: 900
                    text: view.notices.status
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
        }
    }

    Centered {
        visible: view.notices.panelGameOver.shown
        offset: -120

        Notice {
            id: messagePanel

            objectName: "panelGameOver"
            title: view.notices.panelGameOver.title

            ColumnLayout {
                width: parent.width

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: 560
                    text: view.notices.panelGameOver.message
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        // Over the lobby there is no map to touch, so a touch on the panel itself closes it too.
        MouseArea {
            anchors.fill: messagePanel
            onClicked: view.notices.panelGameOver.hide()
        }
    }

    Alert {
        objectName: "alert"
        visible: view.notices.hasAlert
        title: view.notices.alertTitle
        message: view.notices.alertMessage
        buttonText: view.notices.alertButton
        onAccepted: view.notices.pressAlertButton()
    }

    Centered {
        visible: view.notices.panelExitGame.shown

        Notice {
            objectName: "panelExitGame"
            title: "Do you want to exit game?"

            RowLayout {
                width: parent.width
                spacing: Theme.margin

                Button {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 130
                    text: "YES"
                    destructive: true
                    onClicked: view.notices.panelExitGame.confirm()
                }

                Button {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 130
                    text: "NO"
                    onClicked: view.notices.panelExitGame.hide()
                }
            }
        }
    }
}
