pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Outland.Lobby
import Outland.Theme

ColumnLayout {
    id: view

    required property ContainerCreateGame browser

    spacing: 20

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 30

        Column {
            Layout.alignment: Qt.AlignBottom
            visible: view.browser.isOnline
            spacing: 5

            Caption { text: "Sort Maps" }

            Row {
                spacing: 5

                Picker {
                    objectName: "mapPicker"
                    prompt: "View Maps"
                    model: ["Original", "Personal", "Public"]
                    currentIndex: view.browser.listIndex
                    onActivated: index => view.browser.chooseList(index)
                }

                Button {
                    objectName: "refreshListButton"
                    iconName: "iconReload"
                    iconSize: 24
                    onClicked: view.browser.reloadList()
                }
            }
        }

        Column {
            Layout.alignment: Qt.AlignBottom
            spacing: 5

            Caption { text: "Budget ($1-1000)" }

            Stepper {
                objectName: "maxUnitsCounter"
                from: 5
                to: 1000
                stepSize: 5
                value: view.browser.maxUnits
                onValueModified: view.browser.maxUnits = value
            }
        }

        Column {
            Layout.alignment: Qt.AlignBottom
            visible: view.browser.isOnline
            spacing: 5

            Caption { text: "Players (1-45)" }

            Stepper {
                objectName: "maxPlayersCounter"
                from: 1
                to: 45
                value: view.browser.maxPlayers
                onValueModified: view.browser.maxPlayers = value
            }
        }

        Button {
            Layout.alignment: Qt.AlignBottom
            visible: view.browser.canProcessData
            text: "Process data"
            onClicked: view.browser.processData()
        }
    }

    MapShelfView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        browser: view.browser
    }
}
