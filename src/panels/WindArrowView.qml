import QtQuick
import QtQuick.Layouts
import Outland.Panels
import Outland.Theme

// Fills the stage.
Item {
    id: view

    required property WindArrow arrow

    // From 0 in the corner to 1 in the middle of the stage.
    property real opening: arrow.enlarged ? 1 : 0

    component SliderPanel: Panel {
        property alias sliders: repeater.model

        anchors.verticalCenter: parent.verticalCenter

        ColumnLayout {
            spacing: Theme.gap

            Repeater {
                id: repeater

                BoundSlider {
                    required property SliderModel modelData

                    Layout.preferredWidth: 240
                    spacing: 3
                    param: modelData
                }
            }
        }
    }

    visible: arrow.shown

    Behavior on opening {
        NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
    }

    SliderPanel {
        x: 20
        visible: view.arrow.enlarged
        title: "Fire Properties"
        sliders: view.arrow.fireProperties
    }

    SliderPanel {
        x: view.width - width - 20
        visible: view.arrow.enlarged
        title: "Random Wind"
        sliders: view.arrow.randomWind
    }

    Rectangle {
        anchors.centerIn: parent
        width: 2 * view.arrow.circleRadius
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 4; color: "white" }
    }

    Item {
        x: Math.ceil(view.width - 50) * (1 - view.opening) + Math.ceil(view.width / 2) * view.opening
        y: 50 * (1 - view.opening) + Math.ceil(view.height / 2) * view.opening
        scale: 1 + view.opening

        Icon {
            anchors.centerIn: parent
            name: "WindArrow"
            size: view.opening > 0 ? 144 : 72
            scale: 72 / size
            rotation: view.arrow.rotation
        }

        Rectangle {
            id: plate

            x: -Math.round(width / 2)
            y: 40
            width: Math.ceil(speed.width) + 20
            height: Math.ceil(speed.height) + 20
            radius: Theme.radius
            color: "#80383430"

            Label {
                id: speed

                anchors.centerIn: parent
                text: view.arrow.label
                font.weight: Font.DemiBold
            }
        }

        MouseArea {
            objectName: "windArrow"
            x: -40
            y: -40
            width: 80
            height: plate.y + plate.height - y
            onPressed: view.arrow.touchDown()
            onPositionChanged: mouse => {
                const at = mapToItem(view, mouse.x, mouse.y);
                view.arrow.touchMove(Qt.point(at.x - view.width / 2, at.y - view.height / 2), view.width);
            }
            onReleased: view.arrow.touchUp()
            onCanceled: view.arrow.touchUp()
        }
    }
}
