import QtQuick
import QtQuick.Layouts
import Outland.Lobby
import Outland.Theme

Rectangle {
    id: view

    required property NewMapCard card

    radius: Theme.panelRadius
    border.color: Qt.alpha(Theme.good, 0.35)
    color: "#99006600"

    Centered {
        ColumnLayout {
            width: 310
            spacing: 5

            Heading {
                Layout.alignment: Qt.AlignHCenter
                text: "Create your own maps!"
            }

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: view.card.info
                color: view.card.hasError ? Theme.accentLight : Theme.text
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 5

                TextField {
                    id: widthInput

                    Layout.preferredWidth: 100
                    placeholderText: "width"
                    inputMethodHints: Qt.ImhDigitsOnly
                }

                Label { text: "x" }

                TextField {
                    id: heightInput

                    Layout.preferredWidth: 100
                    placeholderText: "height"
                    inputMethodHints: Qt.ImhDigitsOnly
                }
            }

            RowLayout {
                spacing: 5

                Picker {
                    id: terrain

                    objectName: "terrainPickerList"
                    Layout.fillWidth: true
                    prompt: "Select a terrain"
                    model: view.card.terrains
                    currentIndex: 0
                }

                Button {
                    text: "Create"
                    highlighted: true
                    onClicked: view.card.create(widthInput.text, heightInput.text, terrain.currentIndex)
                }
            }
        }
    }
}
