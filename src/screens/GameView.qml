import QtQuick
import Outland.Lobby
import Outland.Panels
import Outland.Screens
import Outland.Theme

// Everything in the window, from the back to the front.
Item {
    id: root

    required property Game game

    Image {
        objectName: "background"
        anchors.fill: parent
        visible: root.game.mapScreen.shown
        opacity: root.game.mapScreen.opacity
        source: "image://texture/" + root.game.mapScreen.background
        fillMode: Image.PreserveAspectCrop
    }

    // The map is drawn in the window's own pixels; all that follows is scaled to suit the screen.
    MapView {
        anchors.fill: parent
        scene: root.game.mapScene
    }

    Stage {
        UnitBubblesView {
            anchors.fill: parent
            bubbles: root.game.mapScene.bubbles
        }

        BurningCount { scene: root.game.mapScene }

        GamePanelsView {
            anchors.fill: parent
            panels: root.game.panels
            hintBubble: root.game.notices.hintBubble
        }

        EntranceView {
            anchors.fill: parent
            entrance: root.game.entrance
        }

        ImportButtonView {
            anchors.centerIn: parent
            importButton: root.game.importButton
        }

        SplashView {
            anchors.fill: parent
            splash: root.game.splash
        }

        NoticeBoardView {
            anchors.fill: parent
            notices: root.game.notices
        }
    }
}
