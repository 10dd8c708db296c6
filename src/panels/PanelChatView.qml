pragma ComponentBehavior: Bound

import QtQuick
import Outland.Panels
import Outland.Theme

Item {
    id: view

    required property PanelChat chat

    function takeInput(): string {
        const text = chatInput.text;
        chatInput.clear();
        return text;
    }

    visible: chat.shown
    // What was left unsaid in one room does not belong in the next.
    onVisibleChanged: chatInput.clear()

    Column {
        anchors { right: sendChatButton.left; rightMargin: 5; bottom: sendChatButton.bottom }
        width: view.width / 4
        spacing: 5
        opacity: view.chat.opacity
        visible: opacity > 0
        enabled: view.chat.touchable

        List {
            id: listOfMessages

            objectName: "listOfMessages"
            width: parent.width
            // A list without any height would never lay out its first bubble.
            height: Math.max(1, Math.min(contentHeight, view.height / 3))
            spacing: 5
            model: view.chat.listOfMessages
            highlightMoveDuration: 500
            highlightMoveVelocity: -1
            onCountChanged: currentIndex = count - 1

            delegate: BorderImage {
                id: bubble

                required property string line
                required property string styleName

                // The words sit this far inside their background on every side.
                readonly property int inset: 5

                width: listOfMessages.width
                height: words.height + 2 * inset
                // An administrator's lines stand out on white.
                source: "image://atlas/" + (styleName === "ADMIN" ? "whitePanel" : "greyPanel")
                border { left: 4; right: 4; top: 4; bottom: 4 }

                Label {
                    id: words

                    // Wrapped lines read more easily with 5 px between them.
                    readonly property int lineSpacing: 5

                    x: bubble.inset
                    y: bubble.inset
                    width: bubble.width - 2 * bubble.inset
                    text: bubble.line
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(metrics.height) + lineSpacing
                    font.pixelSize: Theme.fontBody - 2
                    font.weight: bubble.styleName ? Font.DemiBold : Font.Normal
                    color: bubble.styleName === "ADMIN" ? Theme.danger
                         : bubble.styleName === "TESTER" ? Theme.good : Theme.text

                    FontMetrics {
                        id: metrics

                        font: words.font
                    }
                }
            }
        }

        TextField {
            id: chatInput

            objectName: "chatInput"
            width: parent.width
            onAccepted: view.chat.send(view.takeInput())
        }
    }

    HudButton {
        id: sendChatButton

        objectName: "sendChatButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        iconName: "iconSpeechBubble"
        onClicked: {
            view.chat.pressSendButton(view.takeInput());
            chatInput.forceActiveFocus();
        }
    }
}
