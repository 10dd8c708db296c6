import QtQuick
import Outland.Panels
import Outland.Screens
import Outland.Theme

// What the stage tells of the map: how much burns, and how the wind blows.
Item {
    id: view

    required property MapScene scene

    visible: scene.shown

    Rectangle {
        x: Math.round((view.width - width) / 2)
        y: 5
        width: Math.ceil(count.width) + 28
        height: Math.ceil(count.height) + 8
        radius: height / 2
        color: Theme.scrim
        visible: count.text !== ""

        Label {
            id: count

            anchors.centerIn: parent
            text: view.scene.labelTotalTreesOnFire
            font.weight: Font.DemiBold
        }
    }

    WindArrowView {
        anchors.fill: parent
        arrow: view.scene.windArrow
    }
}
