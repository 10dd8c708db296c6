pragma ComponentBehavior: Bound
import QtQuick
import Outland.Lobby
import Outland.Theme

Item {
    id: view

    required property ContainerCreateGame browser
    readonly property MapShelf shelf: browser.shelf
    // The edge of a third card shows that the row goes on.
    readonly property real side: Math.max(0, Math.floor(Math.min(height - 20, width / 2.25)))
    readonly property real gap: 30

    // The first and the last item stand in the list's margins, as Qt 6.4 cannot use a bound header or footer.
    List {
        id: list

        function rewind() {
            forceLayout();
            contentX = originX - leftMargin;
        }

        objectName: "mapShelf"
        anchors.centerIn: parent
        width: view.width
        height: view.side + 20
        orientation: ListView.Horizontal
        leftMargin: newMap.visible ? view.side + view.gap : 0
        rightMargin: view.shelf.loadingText || view.shelf.moreText ? ending.width + view.gap : 0
        model: view.shelf
        onModelChanged: rewind()
        onLeftMarginChanged: rewind()

        delegate: MapCard {
            required property int index

            width: view.side + view.gap
            height: view.side
            onPlayed: view.browser.play(index)
            onTrashed: view.browser.askToDelete(index)
        }

        NewMapCardView {
            id: newMap

            parent: list.contentItem
            x: list.originX - width - view.gap
            width: view.side
            height: view.side
            visible: view.browser.showsNewMapCard
            card: view.browser.newMapCard
        }

        Column {
            id: ending

            parent: list.contentItem
            x: list.originX + (list.count > 0 ? list.contentWidth : Math.max(0, list.width - list.leftMargin - width) / 2)
            y: (view.side - height) / 2
            spacing: Theme.gap

            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.shelf.loadingText !== ""
            }

            Label {
                visible: text !== ""
                text: view.shelf.loadingText
                color: Theme.textMuted
            }

            Button {
                visible: text !== ""
                text: view.shelf.moreText
                iconName: "iconNextButton"
                iconSize: 48
                display: Button.TextUnderIcon
                flat: true
                onClicked: view.shelf.loadMore()
            }
        }

        // Most mice have no sideways wheel.
        WheelHandler {
            onWheel: event => list.flick(12 * event.angleDelta.y, 0)
        }
    }

    EmptyState {
        visible: view.shelf.isBare && !view.browser.showsNewMapCard
        title: "No maps here yet"
        advice: view.browser.isOnline ? "Reload the list to look for new ones."
                                      : "Play an original map once after Login, and it will be here without a connection."
    }
}
