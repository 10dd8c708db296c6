import QtQuick
import Outland.Panels
import Outland.Theme

Item {
    id: view

    required property Hud hud
    required property HintBubble hintBubble
    readonly property alias buttonsTop: buttons.y
    // The top of the lowest row of buttons, on which the chat's input stands too.
    readonly property real bottomRowTop: buttons.y + buttons.height - bottomRow.height

    visible: hud.shown

    HudButton {
        id: talkButton

        objectName: "talkButton"
        x: Theme.gap
        y: Theme.gap
        visible: view.hud.showsTalkButton
        iconName: "iconMicrophone"
        destructive: view.hud.recording
        onPressedChanged: view.hud.setTalking(pressed)
    }

    Tag {
        anchors { left: talkButton.right; leftMargin: Theme.gap; verticalCenter: talkButton.verticalCenter }
        text: view.hud.voiceCaption
    }

    // A disabled button would let the touch through to the map.
    MouseArea {
        x: buttons.x
        y: buttons.y
        width: fireButton.width
        height: buttons.height
    }

    Column {
        id: buttons

        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
        spacing: 5

        HudButton {
            objectName: "kickButton"
            visible: view.hud.showsCommanderButtons
            enabled: view.hud.commander
            iconName: "iconKick"
            onClicked: view.hud.press(Hud.KickButton)
        }

        HudButton {
            id: fireButton

            objectName: "fireButton"
            visible: view.hud.showsCommanderButtons
            enabled: view.hud.commander
            iconName: "iconFire"
            highlighted: view.hud.fireSelected
            onClicked: view.hud.press(Hud.FireButton)

            HintTarget {
                bubble: view.hintBubble
                anchor: HintBubble.FireButton
            }
        }

        Row {
            id: bottomRow

            spacing: 5

            HudButton {
                objectName: "mainMenuButton"
                iconName: "iconMenu"
                onClicked: view.hud.press(Hud.MainMenuButton)
            }

            HudButton {
                objectName: "addUnitButton"
                iconName: "iconAddUnit"
                onClicked: view.hud.press(Hud.AddUnitButton)
            }

            HudButton {
                objectName: "resetUnitsButton"
                visible: view.hud.showsResetButtons
                iconName: "iconUnitsReset"
                onClicked: view.hud.press(Hud.ResetUnitsButton)
            }

            HudButton {
                objectName: "resetButton"
                visible: view.hud.showsResetButtons
                iconName: "iconReset"
                onClicked: view.hud.press(Hud.ResetButton)
            }
        }
    }

    Panel {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: view.hud.showsZoomSlider
        horizontalPadding: 0
        verticalPadding: Theme.gap

        Column {
            spacing: 5

            Icon {
                x: (parent.width - width) / 2
                name: "iconZoomIn"
            }

            Slider {
                objectName: "zoomSlider"
                height: Math.min(220, view.height / 4)
                orientation: Qt.Vertical
                from: view.hud.minZoomPercent
                to: view.hud.maxZoomPercent
                value: view.hud.zoomPercent
                onMoved: view.hud.zoomPercent = value
            }
        }
    }
}
