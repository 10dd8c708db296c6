pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Outland.Lobby
import Outland.Theme

Item {
    id: view

    required property ContainerJoinGame rooms

    Button {
        id: refresh

        text: "Refresh Game List"
        iconName: "iconReload"
        iconSize: 22
        onClicked: view.rooms.refreshRoomList()
    }

    List {
        id: list

        anchors { fill: parent; topMargin: refresh.height + Theme.margin; rightMargin: -14; bottomMargin: 14 }
        spacing: 8
        model: view.rooms.rowCount

        delegate: Rectangle {
            id: row

            required property int index
            readonly property string refusal: view.rooms.refusalOf(index)

            width: view.width
            height: Theme.touchSize + 2 * Theme.gap
            radius: Theme.radius
            color: Theme.card

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
                spacing: Theme.margin

                Label {
                    Layout.fillWidth: true
                    text: view.rooms.textOf(row.index)
                    color: row.refusal ? Theme.textMuted : Theme.text
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    elide: Text.ElideMiddle
                }

                Label {
                    Layout.minimumWidth: 140
                    visible: row.refusal !== ""
                    text: row.refusal
                    color: Theme.textError
                    horizontalAlignment: Text.AlignHCenter
                }

                Button {
                    objectName: "join"
                    Layout.minimumWidth: 140
                    visible: row.refusal === ""
                    text: "Join Game"
                    highlighted: true
                    onClicked: view.rooms.join(row.index)
                }
            }
        }
    }

    EmptyState {
        visible: view.rooms.hasNoRooms
        title: "Currently No Rooms Available"
    }
}
