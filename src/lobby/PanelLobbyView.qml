import QtQuick
import Outland.Lobby
import Outland.Theme

Item {
    id: view

    required property PanelLobby lobby
    required property real margin

    visible: lobby.shown

    Panel {
        id: side

        x: view.margin
        y: view.margin
        padding: Theme.gap
        contentWidth: tabs.width

        // The tabs get half as much room again as their labels need.
        TabBar {
            id: tabs

            width: Math.ceil(1.5 * implicitWidth)
            vertical: true
            tabHeight: 56
            labels: view.lobby.tabs
            currentIndex: view.lobby.tab
            onActivated: index => view.lobby.selectTab(index)
        }
    }

    Logo {
        anchors { horizontalCenter: side.horizontalCenter; bottom: parent.bottom; bottomMargin: view.margin }
        width: side.width
    }

    Panel {
        anchors { left: side.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        anchors.margins: view.margin
        bottomPadding: 6
        topPadding: 16
        title: view.lobby.title

        ContainerJoinGameView {
            anchors.fill: parent
            visible: view.lobby.showsRooms
            rooms: view.lobby.joinGameContainer
        }

        ContainerCreateGameView {
            anchors.fill: parent
            visible: !view.lobby.showsRooms
            browser: view.lobby.createGameContainer
        }
    }

    PanelDeleteMapView { panel: view.lobby.createGameContainer.deletePanel }
}
