import QtQuick

Choice {
    id: box

    indicator: Well {
        y: (box.height - height) / 2
        implicitWidth: 26
        implicitHeight: 26
        radius: 6
        lit: box.hovered || box.visualFocus || box.checked
        color: box.checked ? Theme.accent : Theme.well

        Item {
            visible: box.checked

            Rectangle { x: 4.5; y: 14; width: 8; height: 3; radius: 1.5; rotation: 45; color: Theme.textOnAccent }
            Rectangle { x: 7.5; y: 11.5; width: 15; height: 3; radius: 1.5; rotation: -48; color: Theme.textOnAccent }
        }
    }
}
