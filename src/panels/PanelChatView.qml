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

            delegate: Rectangle {
                id: bubble

                required property string line
                required property string styleName

                width: listOfMessages.width
                height: words.height + 12
                radius: Theme.radius
                color: styleName === "ADMIN" ? Theme.text : Theme.panel

                Label {
                    id: words

                    x: 10
                    y: 6
                    width: bubble.width - 20
                    text: bubble.line
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody - 2
                    font.weight: bubble.styleName ? Font.DemiBold : Font.Normal
                    color: bubble.styleName === "ADMIN" ? Theme.danger
                         : bubble.styleName === "TESTER" ? Theme.good : Theme.text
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
