pragma ComponentBehavior: Bound
import QtQuick
import Outland.Lobby
import Outland.Theme

Item {
    id: view

    required property Entrance entrance

    // Short screens cannot spare the full margin.
    readonly property real margin: Math.round(Math.max(20, Math.min(50, (height - 480) / 4)))

    PanelLoginView {
        anchors.fill: parent
        panel: view.entrance.loginPanel
        margin: view.margin
    }

    // Each lobby gets a view of its own, so nothing typed or scrolled carries over.
    Repeater {
        model: view.entrance.lobby ? [view.entrance.lobby] : []

        PanelLobbyView {
            required property PanelLobby modelData

            anchors.fill: view
            lobby: modelData
            margin: view.margin
        }
    }

    Alert {
        objectName: "joinError"
        visible: view.entrance.hasJoinError
        title: "Error"
        message: view.entrance.joinError
        buttonText: "Exit Game"
        onAccepted: view.entrance.exitGame()
    }
}
