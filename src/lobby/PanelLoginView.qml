pragma ComponentBehavior: Bound
import QtQuick
import Outland.Lobby
import Outland.Theme

Item {
    id: view

    required property PanelLogin panel
    required property real margin

    visible: panel.shown
    opacity: panel.opacity

    Logo {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        visible: !view.panel.revealed
        width: view.width / 1.5
    }

    Item {
        anchors.fill: parent
        anchors.margins: view.margin
        visible: view.panel.revealed && view.opacity > 0

        Panel {
            id: news

            width: Math.round(view.width / 3 + 60)
            height: parent.height
            rightPadding: 6
            verticalPadding: 1
            title: "News & Updates"

            ScrollArea {
                id: scroller

                anchors.fill: parent

                Column {
                    width: scroller.availableWidth
                    topPadding: Theme.margin
                    bottomPadding: Theme.margin
                    spacing: 20

                    Repeater {
                        model: view.panel.news

                        NewsItemView {
                            required property NewsItem modelData

                            width: scroller.availableWidth
                            item: modelData
                        }
                    }
                }
            }
        }

        // The logo hangs 40 px below the top of the screen, and on a short screen shrinks to keep clear of the form.
        Column {
            readonly property real heightPerWidth: logo.heightPerWidth + 0.9 * slogan.heightPerWidth

            anchors.horizontalCenter: forms.horizontalCenter
            y: 40 - view.margin
            width: Math.max(0, Math.min(forms.width + 30, (forms.y - y - Theme.gap) / heightPerWidth))
            spacing: 5

            Logo {
                id: logo

                width: parent.width
            }

            Logo {
                id: slogan

                anchors.horizontalCenter: parent.horizontalCenter
                name: "slogan"
                width: 0.9 * parent.width
            }
        }

        SignInFormsView {
            id: forms

            anchors { left: news.right; leftMargin: view.margin; right: parent.right; bottom: parent.bottom }
            forms: view.panel.forms
        }
    }
}
